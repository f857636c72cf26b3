#pragma once

#include <string>

#include "engine/sprite.h"

namespace daycare {

// A tray that slides in from the side with the tools of a step, which are its children.
class ToolTray : public Sprite {
 public:
  // It waits at `home + entryOffset`.
  ToolTray(Point home, Point entryOffset, int z, const std::string& picture = "BCVPenalTray.png");

  // Actions for the tray itself to run; each takes 0.5 s and has its sound.
  Action enter() const;
  Action leave(Point offset) const;

  // After the delay the tool settles at its place on the tray, `arm` offers it, and it hops until it is used
  // up.
  static void present(Node& tool, Point place, double after, Callback arm);
  // A tool whose work is done lies at its place again, still and idle.
  static void putBack(Node& tool, Point place);

 private:
  Point home_;
};

}  // namespace daycare
