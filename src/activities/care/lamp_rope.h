#pragma once

#include "kit/activity_scene.h"

namespace daycare {

// The rope of the bedroom lamp. Its star follows the finger downwards until the switch clicks. Only the star
// takes the finger: the cord runs up past the panel's buttons, and a touch there is theirs.
class LampRope : public Sprite {
 public:
  struct Switch {
    ActiveTag tag;
    Action clicked;  // the rope is back up
    Action settled;  // it has stopped bouncing
    Action next;     // half a second later
  };

  explicit LampRope(ActivityScene& scene);
  void offerPull(Switch what);

 private:
  void hint();
  void pull(const Touch& touch);

  ActivityScene& scene_;
  Sprite& star_;
  Switch switch_{};
};

}  // namespace daycare
