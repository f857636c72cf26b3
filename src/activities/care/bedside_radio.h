#pragma once

#include "kit/activity_scene.h"

namespace daycare {

// The radio by the bed. Notes rise from it while it is on.
class BedsideRadio : public Sprite {
 public:
  explicit BedsideRadio(ActivityScene& scene);

  void offerSwitchOn(Callback next);
  void offerSwitchOff(Callback next);

 private:
  void offerButton(ActiveTag tag, Callback backUp, Callback next);
  void SoundEffect();

  ActivityScene& scene_;
  Sprite& button_;
};

}  // namespace daycare
