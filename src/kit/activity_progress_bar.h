#pragma once

#include "engine/sprite.h"

namespace daycare {

// A frame with a bar in it that fills from the left. Move the frame; fill the bar.
class ActivityProgressBar : public Sprite {
 public:
  explicit ActivityProgressBar(Point at) : Sprite("LodingPrgressBack.png") {
    setPosition(at);
    fill_.setPosition(centre());
  }

  ProgressBar& fill() { return fill_; }

 private:
  ProgressBar& fill_ = add<ProgressBar>("LodingPrgressUp.png");
};

}  // namespace daycare
