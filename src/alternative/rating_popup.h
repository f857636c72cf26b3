#pragma once

#include "engine/engine.h"
#include "shell/screen_fit.h"

namespace daycare {

// Asks a grown-up to rate the game, now or later. The scene hands it the touches.
class RatingPopup : public Layer {
 public:
  // `onClosed` runs 0.2 s after the answer, while the popup is still shrinking.
  explicit RatingPopup(Callback onClosed);

  bool isOpen() const { return open_; }
  void take(const Touch& touch);

 private:
  void press(Sprite& button, Callback effect);
  void close();

  Callback onClosed_;
  Sprite& backing_ = addSprite("LodingScreenBg.png", kScreenCentre);
  Sprite& panel_ = addSprite("RatePopup.png", kScreenCentre);
  Sprite& rateButton_ = addSprite("RatePopupBtn.png", {320, 345});
  Sprite& laterButton_ = addSprite("RatePopupBtn1.png", {320, 280});
  bool open_ = true;
  bool answered_ = false;
};

}  // namespace daycare
