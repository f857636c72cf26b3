#pragma once

#include <array>
#include <vector>

#include "alternative/second_park/attraction_popup.h"

namespace daycare {

// She is carried to the top five times.
class SliderRide : public AttractionPopup {
 public:
  explicit SliderRide(Outing outing);

 private:
  void offerGirl() override;
  void offerNextCycle() override;
  void offerClimb(const Callback& hint);
  void slideDown();
};

// She takes one of three seats, and each of four taps turns the wheel twice.
class RoundaboutRide : public AttractionPopup {
 public:
  using Arrows = std::array<TargetArrow*, 3>;  // one over each seat

  RoundaboutRide(Outing outing, Arrows arrows);

 private:
  void offerGirl() override;
  void offerNextCycle() override;
  void showArrows();
  void hideArrows();
  bool findSeat();
  void RoundGirlSet();
  void spin();

  Sprite& stand_ = addSprite("MGParkViewRoundStand.png", {310, 375});
  Sprite& wheel_ = addSprite("MGParkViewRound.png", {310, 618});
  std::vector<Sprite*> seatParts_;
  Arrows arrows_;
  std::size_t seat_ = 0;
};

// She is strapped in, and each of four taps sends her up and down three times.
class UpDownRide : public AttractionPopup {
 public:
  explicit UpDownRide(Outing outing);

 private:
  void offerGirl() override;
  void offerNextCycle() override;
  void strapIn();
  void goUpAndDown();

  Sprite& stand_ = addSprite("MGParkViewUPDownStend.png", {320, 565});
  Sprite& ride_ = addSprite("MGParkViewUPDownStendUp.png", {320, 565});
};

}  // namespace daycare
