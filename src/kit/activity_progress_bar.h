#pragma once

#include "engine/sprite.h"
#include "shell/screen_fit.h"

namespace daycare {

// A frame with a bar in it that fills from the left. Move the frame; fill the bar.
class ActivityProgressBar : public Sprite {
 public:
  explicit ActivityProgressBar(Point at) : Sprite("LodingPrgressBack.png") {
    setPosition(at);
    fill_.setPosition(centre());
  }

  // Its place in a scene whose panel stays in view while it fills.
  static Point aboveThePanel() { return {315, 1088 + headroom()}; }

  ProgressBar& fill() { return fill_; }

 private:
  ProgressBar& fill_ = add<ProgressBar>("LodingPrgressUp.png");
};

}  // namespace daycare
