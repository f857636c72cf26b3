/*
 * Plays one ride in a popup. offerTurn() waits for a tap, playTurn() moves the ride and pushes the
 * bar on, and endTurn() offers another turn until the ride's count is reached; then close()
 * reports and removes the layer. A table holds what differs between the rides, and
 * restingPicture() gives callers outside the same still picture that the popup starts with.
 */
#include "activities/outdoor/ride_popup.h"

#include <array>

#include "kit/figure/figure_parts.h"
#include "shell/application.h"

namespace daycare {
namespace {

constexpr Point kHorseRest{320, 475};
constexpr Point kSwingStand{320, 500};

struct RideRules {
  const char* restingPicture;
  Point at;
  int turns;
  double fillSeconds;
  const char* turnSound;
  Point hintAt;
};

const RideRules& rulesOf(Ride ride) {
  static constexpr std::array<RideRules, 3> kRules{{
      {"SawAnim_%d_1.png", {315, 425}, 6, 3.8, "SeeShowSoundEffect.mp3", {340, 285}},
      {"ZulaAnimation_%d_1.png", {325, 495}, 6, 2.9, "ZullaSoundEffect.mp3", {350, 422}},
      {"ParkHorse_With_Baby_%d.png", kHorseRest, 5, 5, "HourseSoundEffect.mp3", {361, 426}},
  }};
  // Ride starts at 1 and the table at 0, so kSwing, which is 2, reads row 1.
  return kRules.at(static_cast<int>(ride) - 1);
}

Action framesTwice(std::string_view pattern, int count, double secondsEach) {
  std::vector<std::string> names;
  for (int frame = 1; frame <= count; ++frame)
    names.push_back(numbered(pattern, app().state.GirlSelected, frame));
  return repeat(2, animate(secondsEach, names));
}

Action turnAnimation(Ride ride) {
  if (ride == Ride::kSeeSaw) return framesTwice("SawAnim_%d_%d.png", 8, 0.2);
  if (ride == Ride::kSwing) return framesTwice("ZulaAnimation_%d_%d.png", 12, 0.1);
  // Ends at the resting place, so each turn starts from the same spot. Three times 1.5 s plus 0.5
  // s makes 5 s, the same as fillSeconds in the horse's row.
  return sequence(repeat(3, moveTo(0.5, {320, 505}), moveTo(1, {320, 455})), moveTo(0.5, kHorseRest));
}

}  // namespace

std::string restingPicture(Ride ride) { return forGirl(rulesOf(ride).restingPicture); }

RidePopup::RidePopup(ActivityScene& scene, Ride ride, Callback onClosed)
    : Layer(layerOffset(), {.z = 5, .scale = 0}), scene_(scene), kind_(ride), onClosed_(std::move(onClosed)) {
  run(sound("pop_up_open.mp3"), popOpen(), delay(0.3), [this] { offerTurn(); });
}

// Answers the piece that moves, with the girl on it.
Sprite& RidePopup::buildRide() {
  // Runs as the initialiser of ride_, before the constructor's body, so it may rely on kind_ but
  // not on bar_ or RideTurns, which are declared later.
  switch (kind_) {
    case Ride::kSeeSaw: addBackdrops(2, 0); break;
    case Ride::kSwing:
      addBackdrops(3, 0);
      addSprite("Swing_Stand_Back.png", kSwingStand);
      addSprite("Swing_Stand_Front.png", kSwingStand, {.z = 1});
      break;
    case Ride::kHorse:
      addBackdrops(1, -120);
      addSprite("ParkHorse_Stand.png", kHorseRest);
      break;
  }
  return addSprite(restingPicture(kind_), rulesOf(kind_).at);
}

// Two neighbouring stretches of the park, the first of them centred on x.
void RidePopup::addBackdrops(int first, double x) {
  addSprite(numbered("ParkViewBg_%d.png", first), {x, 568});
  addSprite(numbered("ParkViewBg_%d.png", first + 1), {x + 900, 568});
}

void RidePopup::offerTurn() {
  scene_.hand().tapAt(rulesOf(kind_).hintAt, -60);
  scene_.offerTap(ride_, [this] { playTurn(); });
}

void RidePopup::playTurn() {
  const RideRules& rules = rulesOf(kind_);
  // The bar fills more slowly than a turn plays, so it aims by the count and not by where it has got to.
  bar_.fill().stopActions();
  // With six turns the first aims at 16.7, the third at 50 and the last at 100. The see-saw's
  // frames last 2 * 8 * 0.2 = 3.2 s against a fill of 3.8 s, so an old fill can still be running
  // here.
  bar_.fill().run(progressTo(rules.fillSeconds, 100.0 * (RideTurns + 1) / rules.turns));
  ride_.run(sound("GirlBabySound_5.mp3"), sound(rules.turnSound), turnAnimation(kind_),
            [this] { endTurn(); });
}

void RidePopup::endTurn() {
  audio().stopAllEffects();
  if (++RideTurns < rulesOf(kind_).turns) return offerTurn();
  close();
}

void RidePopup::close() {
  scene_.sparkle({320, 448});
  playSound("sound_4.mp3");
  // removeSelf() comes last because these actions run on the popup itself.
  run(delay(2), sound("pop up Window close.mp3"), popShut(), onClosed_, removeSelf());
}

}  // namespace daycare
