#pragma once

#include "kit/activity_scene.h"
#include "kit/figure/baby_figure.h"
#include "kit/rubbing.h"

namespace daycare {

// What eating leaves around the girl's mouth, and the wiping of it. At first there is none to be seen.
class DirtyMouth {
 public:
  struct Wiping {
    Node& towel;
    Point home;
    Point away;
    Callback hint;
    Callback onClean;  // the towel has left
  };

  DirtyMouth(ActivityScene& scene, BabyFigure& girl);

  Sprite& dirt() const { return dirt_; }
  // The towel has arrived.
  void offerTowel(const Wiping& wiping);

 private:
  void wipe(const Wiping& wiping, const Touch& touch);

  ActivityScene& scene_;
  BabyFigure& girl_;
  Sprite& dirt_;
  HitProbe& FaceProbe;
  OpacityTimer towelSound_{"towel rub.mp3", 0.79};
};

}  // namespace daycare
