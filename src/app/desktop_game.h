#pragma once

#include <string>

#include "shell/screen_fit.h"

namespace daycare {

struct DesktopOptions {
  Size window = kDesignSize;
  bool fullscreen = false;
  std::string data;
};

// Plays the game in a window until it ends. Throws std::runtime_error if it cannot start.
void playOnDesktop(const DesktopOptions& options);

}  // namespace daycare
