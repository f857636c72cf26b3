/*
 * Plays the three rides on one pattern: the girl is offered for carrying, her drop starts the ride
 * or seats her, and every finished cycle is reported to endCycle, with word of whether she can be
 * seen rejoicing. The slider needs a new carry for each cycle, while the roundabout and the
 * up-down need one carry and then taps. Positions, durations and the figure's parent have to agree
 * across the steps, because each step starts from where the last one left her.
 */
#include "alternative/second_park/rides.h"

#include <utility>

namespace daycare {
namespace {

constexpr Point kTopOfSlider{293, 709};
constexpr Point kFootOfSlider{300, 270};

// The seat parts and the seated girl are children of the wheel, so their points turn with it. The
// arrow and the burst belong to things outside the wheel and keep still.
struct Seat {
  Point pivot;  // these two are in the wheel's space
  Point girl;
  Point arrow;
  Point burst;
};

// One index serves this table and arrows_, so the two must stay the same length.
constexpr std::array<Seat, 3> kSeats{{
    {{468, 200}, {467, 212}, {524, 625}, {524, 600}},
    {{65, 132}, {62, 146}, {118, 568}, {113, 520}},
    {{254, 443}, {252, 455}, {311, 861}, {311, 844}},
}};
constexpr double kSeatedScale = 0.45;

}  // namespace

// --- The slider.

SliderRide::SliderRide(Outing outing) : AttractionPopup(std::move(outing), kSlider, 5, {320, 448}) {
  addSprite("MGParkViewSlider.png", {295, 475});
}

void SliderRide::offerGirl() {
  offerClimb([this] { park_.hand().slide(fromBottomRight(434, 155), {263, 675}, 2, 60, 60); });
}

// The hint starts near the foot of the slider, because that is where the last trip left her.
void SliderRide::offerNextCycle() {
  offerClimb([this] { park_.hand().slide({270, 241}, {270, 687}, 2, -60, -60); });
}

void SliderRide::offerClimb(const Callback& hint) {
  offerCarry({.item = girl_.body(),
              .arrowAt = Point{290, 705},
              .dropLock = 4,
              .onPickUp = [this] { foldPanel(); },
              .onDrop = [this] { slideDown(); }},
             hint);
}

void SliderRide::slideDown() {
  fillBar(3);
  // She holds her breath, which would pull at her size as she comes nearer.
  girl_.body().stopActions();
  // Three steps in order: 0.3 seconds to bring her from wherever she was dropped to the top at
  // half size, then the sound, then 3 seconds down while she grows to kGirlScale.
  girl_.body().run(together(moveTo(0.3, kTopOfSlider), scaleTo(0.3, 0.5)), sound("SliderSound.mp3"),
                   together(moveTo(3, kFootOfSlider), scaleTo(3, kGirlScale)), [this] {
                     girl_.settle(kFootOfSlider, kGirlScale);
                     endCycle(Girl::kRejoices);
                   });
}

// --- The roundabout.

RoundaboutRide::RoundaboutRide(Outing outing, Arrows arrows)
    : AttractionPopup(std::move(outing), kRoundabout, 4, {310, 622}), arrows_(arrows) {
  // Both parts of a seat hang from the same pivot. Pointers to them are kept so that spin can turn
  // all six against the wheel.
  for (const Seat& seat : kSeats) {
    seatParts_.push_back(&wheel_.addSprite("MGParkViewRoundSeatBack.png", seat.pivot));
    seatParts_.push_back(&wheel_.addSprite("MGParkViewRoundSeatUp.png", seat.pivot, {.z = 2}));
  }
}

void RoundaboutRide::offerGirl() {
  offerCarry({.item = girl_.body(),
              .landsIf = [this] { return findSeat(); },
              .dropLock = 2,
              .onPickUp = [this] { showArrows(); },
              .onDrop = [this] { RoundGirlSet(); },
              .onLetGo = [this] { hideArrows(); }},
             [this] {
               park_.hand().slide(fromBottomRight(434, 155), {310, 810}, 2, 60, 60);
             });
}

void RoundaboutRide::showArrows() {
  for (std::size_t seat = 0; seat < kSeats.size(); ++seat) arrows_[seat]->pointAt(kSeats[seat].arrow);
}

void RoundaboutRide::hideArrows() {
  for (TargetArrow* arrow : arrows_) arrow->hide();
}

// The test also records its answer: seat_ stays at the first arrow that the probe meets, and the
// later steps read it. When none is met seat_ ends at 3, one past the last seat, so RoundGirlSet
// may follow only a drop that this test accepted.
bool RoundaboutRide::findSeat() {
  for (seat_ = 0; seat_ < kSeats.size(); ++seat_) {
    if (park_.probe().meets(*arrows_[seat_])) return true;
  }
  return false;
}

void RoundaboutRide::RoundGirlSet() {
  hideArrows();
  // The new parent comes before settle, because the seat's girl point is in the wheel's space.
  girl_.body().setParent(wheel_);
  girl_.settle(kSeats[seat_].girl, kSeatedScale);
  const auto cheer = [this] {
    sparkleAndChime(kSeats[seat_].burst);
    girl_.rejoice();
  };
  girl_.body().run(jumpBy(0.5, {}, 10, 2), cheer, delay(0.3), [this] { offerNextCycle(); });
}

void RoundaboutRide::offerNextCycle() {
  offerRideTap(wheel_, {340, 612}, [this] { spin(); });
}

// The seats and the girl turn against the wheel, and so stay upright. She sinks to her seat's pivot for it.
void RoundaboutRide::spin() {
  // The lock is set to 12.5, half a second more than the turn, so it covers the callback at the
  // end.
  park_.InputLock(12.5);
  fillBar(12);
  // For the first seat the height becomes 212 - 15 = 197, close to the pivot's 200, so her own
  // turning hardly shifts her against the seat.
  girl_.settle(kSeats[seat_].girl - Point{0, 15}, kSeatedScale);
  girl_.body().run(rotateBy(12, -720));
  // These turns must match the wheel's in length and mirror its angle: -720 against 720 over the
  // same 12 seconds cancels out at every moment, not just at the end.
  for (Sprite* part : seatParts_) part->run(rotateBy(12, -720));
  playSound("WeelSoundEffect.mp3", Play::kLooping);
  wheel_.run(rotateBy(12, 720), [this] {
    // Gives back the 15 taken off before the turn.
    girl_.settle(kSeats[seat_].girl, kSeatedScale);
    endCycle(Girl::kRejoices);
  });
}

// --- The up-down.

UpDownRide::UpDownRide(Outing outing) : AttractionPopup(std::move(outing), kUpDown, 4, {310, 622}) {}

void UpDownRide::offerGirl() {
  offerCarry(
      {.item = girl_.body(), .arrowAt = Point{313, 521}, .dropLock = 0.5, .onDrop = [this] { strapIn(); }},
      [this] {
        park_.hand().slide(fromBottomRight(428, 154), {283, 410}, 1, 60, 60);
      });
}

// From here on she is painted into the ride's frames, and the figure waits behind the popup.
void UpDownRide::strapIn() {
  sparkleAndChime(ride_.position());
  ride_.setPicture("MGParkViewUPDownAnm_1.png");
  returnGirlToLawn();
  // The pause runs on the ride, since the girl has just been sent back to the lawn.
  ride_.run(delay(0.3), [this] { offerNextCycle(); });
}

void UpDownRide::offerNextCycle() {
  offerRideTap(ride_, {360, 475}, [this] { goUpAndDown(); });
}

void UpDownRide::goUpAndDown() {
  park_.InputLock(8.6);
  fillBar(8.4);
  playSound("GymSound_3.mp3", Play::kLooping);
  // Fourteen frames of 0.2 seconds make 2.8, and three rounds make the 8.4 that the bar takes; the
  // lock adds 0.2. A change to the frames or the rounds must be carried over to both.
  ride_.run(repeat(3, animate(0.2, frames("MGParkViewUPDownAnm_%d.png", 1, 14))),
            [this] { endCycle(Girl::kOutOfSight); });
}

}  // namespace daycare
