/*
 * Runs the steps that the rides share. After open has brought the girl in, a ride offers her to be
 * carried, then repeats its cycle: offerRideTap starts it, fillBar moves the bar and endCycle
 * counts it. When the last cycle is done, `onRidden_` tells the owner.
 */
#include "alternative/second_park/attraction_popup.h"

#include <utility>

namespace daycare {
namespace {

constexpr int kPopupZ = 5;

}  // namespace

AttractionPopup::AttractionPopup(Outing outing, Attraction ride, int cycles, Point finalBurst)
    : Layer(layerOffset(), {.z = kPopupZ, .scale = 0}),
      park_(outing.park),
      girl_(outing.girl),
      girlLayer_(outing.girlLayer),
      onRidden_(std::move(outing.onRidden)),
      cycles_(cycles),
      finalBurst_(finalBurst) {
  addSprite(numbered("MGParkViewBg_%d.png", ride), kScreenCentre);
  bar_.setGlobalZ(6);
  bar_.fill().setGlobalZ(6);
}

void AttractionPopup::open() {
  run(sound("pop_up_open.mp3"), popOpen(), delay(0.3), [this] { bringGirlIn(); });
}

void AttractionPopup::bringGirlIn() {
  audio().stopAllEffects();
  // Lifts the girl to the popup's level; returnGirlToLawn lowers her again.
  girlLayer_.setZ(kPopupZ);
  // Settling comes first: it makes the waiting place her home, to which a carry lets her fly back.
  girl_.settle(waitingPlace(), kGirlScale);
  girl_.body().run(place(waitingPlace() + EntryOffset::kRight), delay(1), slideIn(1, waitingPlace()), [this] {
    girl_.CharcterAnimation();
    offerGirl();
  });
}

void AttractionPopup::offerCarry(Drag carry, const Callback& hint) {
  carry.home = girl_.HopHome;
  // The ride's own pick-up callback is kept and runs after the girl has gone still. Its `home` and
  // `onReturned` are replaced.
  carry.onPickUp = [this, also = carry.onPickUp] {
    girl_.StopAnimation();
    if (also) also();
  };
  carry.onReturned = [this, hint] {
    girl_.CharcterAnimation();
    hint();
  };
  park_.drag().offer(std::move(carry));
  hint();
}

void AttractionPopup::offerRideTap(Node& ride, Point hintAt, Callback cycle) {
  park_.hand().tapAt(hintAt, -60);
  park_.offerTap(ride, [this, cycle = std::move(cycle)] {
    park_.panel().HideSettingPanel();
    foldPanel();
    cycle();
  });
}

void AttractionPopup::foldPanel() {
  if (park_.panel().isOpen()) park_.panel().CloseSettingPanel();
}

void AttractionPopup::fillBar(double seconds) {
  // Counts the cycle under way as done, so it belongs before endCycle. With four cycles the first
  // fills the bar to 25 and the last to 100.
  bar_.fill().run(progressTo(seconds, 100.0 * (cyclesDone_ + 1) / cycles_));
}

void AttractionPopup::endCycle(Girl girl) {
  audio().stopAllEffects();
  if (girl == Girl::kRejoices) girl_.rejoice();
  park_.panel().ShowSettingPanel();
  // With four cycles, the first three end here and the fourth goes on to the finale.
  if (++cyclesDone_ < cycles_) return offerNextCycle();

  park_.lockNode().stopActions();
  sparkleAndChime(finalBurst_);
  onRidden_();
}

void AttractionPopup::sparkleAndChime(Point at) {
  audio().stopAllEffects();
  park_.sparkle(at);
  playSound("sound_4.mp3");
}

void AttractionPopup::close(Callback then) {
  // The girl goes back to her own layer before removeSelf; if she were still attached to the ride,
  // she would vanish with the popup.
  run(
      delay(2), sound("pop up Window close.mp3"), popShut(), [this] { returnGirlToLawn(); }, std::move(then),
      removeSelf());
}

void AttractionPopup::returnGirlToLawn() {
  girl_.body().setParent(girlLayer_);
  girlLayer_.setZ(1);
  girl_.settle(ParkGirl::kOnTheLawn, 1);
}

}  // namespace daycare
