#pragma once

#include "engine/engine.h"
#include "shell/screen_fit.h"

namespace daycare {

// The four toys around the girl. They take turns to move, until the first ride puts them away.
class ParkToys : public Node {
 public:
  ParkToys();

 private:
  void ItemEffect();
  Action leapFrog();

  Sprite& frog_ = addSprite("MGBVToys_1_1.png", fromRight(530, 370), {.scale = 0.7});
  Sprite& ball_ = addSprite("MGBVToys_2.png", {316, 258}, {.scale = 0.8});
  Sprite& car_ = addSprite("MGBVToys_3.png", fromBottom(119, 99), {.scale = 0.7});
  Sprite& duck_ = addSprite("MGBathToys_1.png", fromLeft(80, 335), {.scale = 0.5});
};

}  // namespace daycare
