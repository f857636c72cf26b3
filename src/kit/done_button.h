#pragma once

#include "engine/sprite.h"

namespace daycare {

class ActivityScene;

// The pulsing button that ends a stage once the child is content with her work. It is hidden at first, and
// takes a touch whenever it shows.
class DoneButton : public Sprite {
 public:
  struct Setup {
    Point at;
    double scale = 1.3;
    std::optional<double> pressedScale;  // where its squeeze starts, if not at that
    Callback onPressed;                  // after its squeeze, as it vanishes
    Callback onDone;                     // 0.5 s later
  };

  DoneButton(ActivityScene& scene, Setup setup);

 private:
  void press();

  ActivityScene& scene_;
  Setup setup_;
};

}  // namespace daycare
