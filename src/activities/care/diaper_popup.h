#pragma once

#include "kit/activity_scene.h"

namespace daycare {

// A new diaper, folded with three swipes: up, left, right.
class DiaperPopup : public Layer {
 public:
  // From the last fold until the popup starts to shrink.
  static constexpr double kClosingSeconds = 0.9;

  DiaperPopup(ActivityScene& scene, Callback onFolded);

 private:
  void offerFold(double hintAfter);
  void endSwipe(const Touch& touch);
  void close();

  ActivityScene& scene_;
  Callback onFolded_;
  Sprite& background_ = addSprite("Dyper_POpupBg.png", kScreenCentre);
  Sprite& diaper_ = addSprite("Dyper_Animation_1.png", kScreenCentre);
  Sprite& hintArrow_ = addSprite("Dyper_Animation_Arrow.png", {}, {.hidden = true});
  Sprite& swipeZone_ = addSprite("Dyper_Animation_Arrow.png", {}, {.hidden = true});
  ParticleSystem& stars_ = addParticles("DogToolComplatePartical.plist", OffscreenPoint, {.z = 105});
  int folds_ = 0;
};

}  // namespace daycare
