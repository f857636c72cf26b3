/*
 * Runs the visit as a loop: a ride is drawn from the pool and shown in the bubble, the bubble
 * opens its popup, and the finished ride leads either to the next wish or to completion. The pool
 * lives with the application, so finished rides stay marked when the scene is gone.
 */
#include "alternative/second_park/second_park.h"

#include "shell/application.h"

namespace daycare {
namespace {

NoRepeatPool& Parkbools() { return app().remembered<SecondParkRides>().Parkbools; }

}  // namespace

ParkView1::ParkView1()
    : ActivityScene({.backdrop = "MGParkViewBg_1.png", .probePicture = "More_AppBtn.png", .burstKinds = 4}) {
  hand().setGlobalZ(10);
  bubble_.setPicture("MGFoodMakingThinking_Popup.png");
  bubble_.setZ(1);
  wishPicture_.setPosition(bubble_.centre());
  SetThinkItem();
  ThinkItemOpen();
  girl_.startBabbling();
  girl_.CharcterAnimation();
  showWish(0.3, 1.2);
}

// A visit that was left just after its last ride has used all three; the pool then starts afresh.
void ParkView1::SetThinkItem() { wish_ = static_cast<Attraction>(Parkbools().draw()); }

void ParkView1::ThinkItemOpen() { wishPicture_.setPicture(numbered("MGPlayThingPopup_%d.png", wish_)); }

void ParkView1::showWish(double after, double scale) {
  bubble_.run(delay(after), [this, scale] {
    bubble_.open({.picture = wishPicture_, .openScale = scale, .hintAt = {256, 787}, .start = [this] {
                    ParkPopupOpen();
                  }});
  });
}

void ParkView1::ParkPopupOpen() {
  toys_.hide();
  popup_ = &buildRide();
  popup_->open();
}

AttractionPopup& ParkView1::buildRide() {
  const AttractionPopup::Outing outing{*this, girl_, girlLayer_, [this] { finishRide(); }};
  if (wish_ == kSlider) return add<SliderRide>(outing);
  if (wish_ == kRoundabout) return add<RoundaboutRide>(outing, arrows_);
  return add<UpDownRide>(outing);
}

void ParkView1::finishRide() {
  Parkbools().markUsed(wish_);
  popup_->close([this] { backInThePark(); });
}

void ParkView1::backInThePark() {
  popup_ = nullptr;
  toys_.show();
  girl_.CharcterAnimation();
  run(
      delay(0.5), [this] { girl_.celebrate(); }, delay(0.3), [this] { wishAgainOrComplete(); });
}

void ParkView1::wishAgainOrComplete() {
  // This relies on finishRide having marked the last ride already; otherwise a fourth wish would
  // follow.
  if (Parkbools().allUsed()) {
    CompletionCall();
    Parkbools().clear();
    return;
  }
  SetThinkItem();
  ThinkItemOpen();
  showWish(1, 1);
}

}  // namespace daycare
