/*
 * Lets the child switch six party effects on and off from a strip of thumbnails, and reports
 * completion once all have been tried. A finished touch goes to strip_, which calls back tap with
 * the effect and its thumbnail; tap then hands over to toggle or fireCannon. Whether an effect is
 * on is kept in the thumbnail's tag, not in a field here. Every effect ends in delightGirl, some
 * once and some again and again while they run.
 */
#include "activities/dress/kids_party.h"

#include <array>

#include "shell/application.h"

namespace daycare {
namespace {

constexpr const char* kBlowerRolled = "KidsPartyBlower_1.png";
constexpr const char* kBlowerBlown = "KidsPartyBlower_2.png";

// On her face; each hairdo carries the cap at its own height.
Point capPlace() {
  constexpr std::array<Point, 4> kByGirl{{{185, 375}, {182, 408}, {180, 363}, {182, 409}}};
  // GirlSelected counts from 1 to 4, so girl 2 gets {182, 408}. Any other number makes at() throw.
  return kByGirl.at(app().state.GirlSelected - 1);
}

}  // namespace

// The order of the members matters: darkness_ has to be in the figure layer before seatGirl adds
// the carpet and the girl over it, and the blower and cap need her face.
KidsParty::KidsParty()
    : FigureScene({.backdrop = "KidsPartyBG.png"}),
      darkness_(figureLayer().addSprite("Dark_Light_BG.png", kScreenCentre, {.opacity = 0})),
      girl_(seatGirl()),
      blower_(girl_.face().addSprite(kBlowerRolled, {90, -30}, {.hidden = true})),
      cap_(girl_.face().addSprite("KidsPartyCap.png", capPlace(), {.hidden = true})),
      capConfetti_(girl_.face().addParticles("CapPartical.plist", capPlace())),
      strip_(*this, [this](PartyEffect effect, Sprite& thumbnail) { tap(effect, thumbnail); }),
      disco_(uiLayer(), backdrop(), darkness_, [this] { delightGirl(); }) {
  CharcterAnimation();
  girl_.startBabbling();
  lockNode().run(delay(0.5), [this] { strip_.ThumbEnteryEffect(); });
  run(preloading({"Confetti Cannon.mp3", "SFX_whistle_sound.mp3", "puzzle_success.mp3"}));
}

// She and her carpet lie over the darkness, so the disco leaves them lit.
BabyFigure& KidsParty::seatGirl() {
  figureLayer().addSprite("KidsPartyCarpet.png", {312, 355});
  BabyFigure& girl = addGirl({.at = {310, 455},
                              .face = kFaceInFront,
                              .repertoire = Repertoire::dancing(),
                              .glancePauses = AtGate::kAfter});
  girl.wearFixedOutfit();
  return girl;
}

bool KidsParty::onTouchesBegan(const Touch& touch) {
  // A touch that comes while touches are refused leaves the earlier place standing, and
  // onTouchesEnded measures from that place.
  if (takesTouches()) touchDown_ = touch.location;
  return FigureScene::onTouchesBegan(touch);
}

// A finger that comes down too early still works the button that it pressed last, but no other.
void KidsParty::onTouchesEnded(const Touch& touch) {
  FigureScene::onTouchesEnded(touch);
  if (takesTouches() && Touch{.location = touch.location, .start = touchDown_}.isTap()) strip_.tap(touch);
}

void KidsParty::tap(PartyEffect effect, Sprite& thumbnail) {
  countAsTried(effect);
  InputLock(1.2);
  playSound("ItemTap.mp3");
  switch (effect) {
    using enum PartyEffect;
    case kCap: return toggle(thumbnail, [this](bool on) { switchCap(on); });
    case kBlower: return toggle(thumbnail, [this](bool on) { switchBlower(on); });
    case kCannon: return fireCannon(thumbnail);
    case kStreamers: return toggle(thumbnail, [this](bool on) { switchStreamers(on); });
    case kTreats: return toggle(thumbnail, [this](bool on) { switchTreats(on); });
    case kDisco:
      return toggle(thumbnail, [this](bool on) {
        disco_.LightBallStart(on ? DiscoShow::Mode::kOn : DiscoShow::Mode::kOff);
      });
  }
}

// Effects are numbered from 1, so effect 1 sets bit 0. The early return keeps CompletionCall to a
// single call, however long the party goes on.
void KidsParty::countAsTried(PartyEffect effect) {
  if (tried_.all()) return;
  tried_.set(static_cast<std::size_t>(effect) - 1);
  if (tried_.all()) CompletionCall();
}

void KidsParty::toggle(Sprite& thumbnail, std::function<void(bool on)> switchEffect) {
  const bool on = thumbnail.tag() != kEffectOn;
  // The tag changes at once but the effect waits for the squeeze to end, so a later tap already
  // reads the new state.
  thumbnail.setTag(on ? kEffectOn : kIdle);
  thumbnail.run(squeeze(0.1, 0.9), [on, switchEffect = std::move(switchEffect)] { switchEffect(on); });
}

void KidsParty::switchCap(bool on) {
  cap_.setVisible(on);
  if (!on) return;
  delightGirl();
  playSound("puzzle_success.mp3");
  capConfetti_.restart();
}

void KidsParty::switchBlower(bool on) {
  girl_.lipsInUse = on;
  girl_.parts().lips->setPicture(on ? "KidsPartyLips.png" : girl_.parts().normalLips);
  // The whistling loop must stop before the picture is reset, or it would go on changing it. The
  // reset also covers a stop in mid-blow.
  blower_.stopActions();
  blower_.setPicture(kBlowerRolled);
  blower_.setVisible(on);
  if (!on) return;
  delightGirl();
  playSound("puzzle_success.mp3");
  // One round lasts a second and a half: blown for half a second, then rolled for one.
  blower_.run(
      forever(sound("SFX_whistle_sound.mp3"), animate(0.5, {kBlowerBlown}), animate(1, {kBlowerRolled})));
}

void KidsParty::fireCannon(Sprite& thumbnail) {
  // Here the tag means busy. A shot takes about three seconds (0.5 in, 2 waiting, 0.5 out), longer
  // than the lock of 1.2 in tap, so a second tap can arrive while the popper is still out.
  if (thumbnail.tag() == kEffectOn) return;
  thumbnail.setTag(kEffectOn);
  // Five of the ten numbers are odd, so the sides have even chances.
  ConfettiCannon& cannon = randomInt(1, 10) % 2 == 1 ? rightCannon_ : leftCannon_;
  cannon.fire([this] { delightGirl(); }, [&thumbnail] { thumbnail.setTag(kIdle); });
}

void KidsParty::switchStreamers(bool on) {
  // Stops new pieces only. Those in the air fall on by their own clocks and remove themselves.
  if (!on) return unschedule("Btn4Partical");
  schedule("Btn4Partical", 0.1, 0.2, [this] { Btn4Partical(); });
}

void KidsParty::switchTreats(bool on) {
  if (!on) return unschedule("Btn5Partical");
  // Chosen once for each switching on, so one shower keeps to a single family of pictures.
  treats_ = randomInt(1, 2) == 1 ? kSweets : kCharms;
  schedule("Btn5Partical", 0.1, 0.2, [this] { Btn5Partical(); });
}

void KidsParty::Btn4Partical() {
  delightGirl();
  dropConfetti(uiLayer(), kPaperStreamers);
}

void KidsParty::Btn5Partical() {
  delightGirl();
  dropConfetti(uiLayer(), treats_);
}

// The disco comes here too, through the onCheer callback given in the constructor.
void KidsParty::delightGirl() {
  girl_.celebrate(randomInt(1, 2) == 1 ? Celebration::kHop : Celebration::kSmileSway);
}

}  // namespace daycare
