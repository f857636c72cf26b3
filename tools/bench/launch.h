#pragma once

#include <optional>

namespace daycare::bench {

struct Launch {
  double bareMilliseconds;  // from starting a program until its first frame is on the screen
  double gameMilliseconds;
  double minimisedShareOfCore;
};

// Starts the real program and a bare window in turns, on an X server of their own. Nothing without Xvfb.
std::optional<Launch> measureLaunch();

}  // namespace daycare::bench
