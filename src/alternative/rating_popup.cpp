/*
 * Takes a single answer and then shuts itself. Both buttons go through press and differ only in
 * the effect that runs before closing.
 */
#include "alternative/rating_popup.h"

#include <utility>

#include "engine/store.h"
#include "kit/motions.h"
#include "shell/application.h"
#include "shell/buttons.h"

namespace daycare {
namespace {

void rate() {
  // Only this answer stores the flag; "later" leaves it as it was.
  openStorePage();
  director().store().setBool("IsRivewDone", true);
  director().store().flush();
}

}  // namespace

RatingPopup::RatingPopup(Callback onClosed)
    : Layer(layerOffset(), {.z = 100, .scale = 0}), onClosed_(std::move(onClosed)) {
  app().state.isPlayAreaPopupOpen = true;
  run(scaleTo(0.2, 1).eased(Ease::kElasticInOut));
}

void RatingPopup::take(const Touch& touch) {
  if (answered_) return;
  if (rateButton_.isUnder(touch)) {
    press(rateButton_, rate);
  } else if (laterButton_.isUnder(touch)) {
    press(laterButton_, [] {});
  }
}

void RatingPopup::press(Sprite& button, Callback effect) {
  // Set before the animation starts, so that a second tap during the squeeze cannot answer again.
  answered_ = true;
  playSound("BtnTap.mp3");
  button.run(
      squeeze(0.15, 0.9), std::move(effect), [this] { close(); }, delay(0.2), onClosed_);
}

void RatingPopup::close() {
  playSound("pop up Window close.mp3");
  run(popShut());
  // The popup's own flag and the shared one drop together, while it is still shrinking.
  app().state.isPlayAreaPopupOpen = open_ = false;
}

}  // namespace daycare
