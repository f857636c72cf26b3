/*
 * Runs the party as a chain in which a finished drag, tap or animation starts the next step, from
 * candle and lighter through the slices to the towel. The constructor makes the props and parks
 * them off screen or at scale 0, while the tray's tools are added when their turn comes. Nothing
 * moves on until begin() is called. The slices are carried by the scene's shared proxy, and
 * PlaceCount decides when the towel is brought.
 */
#include "activities/dress/birthday_party.h"

#include <ranges>

namespace daycare {
namespace {

using birthday::kChime;

constexpr int kCandle = 22;
constexpr int kLighter = 23;
constexpr int kTrayZ = 11;
constexpr const char* kBurntCandle = "BCVMoveItem_22_1.png";

constexpr Point kCandleToolHome{356, 209};
constexpr Point kLighterToolHome{367, 114};
constexpr Point kCandleSlot{257, 410};
constexpr Point kLighterStop{438, 598};
constexpr Point kFlame{251, 603};  // on the wick
constexpr Point kPlateHome{255, 257};
constexpr Point kTowelHome{120, 485};
constexpr std::array<Point, 3> kSlicePlaces{{{135, 144}, {219, 131}, {287, 108}}};

// Three slices add 3 * 85 = 255, so a mouth that starts clean is fully dirty after the last one.
constexpr int kDirtPerSlice = 85;

ParticleSystem* addCrumbs(Layer& layer, Point at) {
  return &layer.addParticles("LeafCutPartical.plist", at, {.z = 30, .scale = 0.5});
}

}  // namespace

// Member order matters here: mouth_ is built from scene_ and girl_, and sparks_ hangs on lighter_,
// so those must be declared before them. The flame flickers from the start at scale 0, and
// lighting it only has to scale it up.
BirthdayParty::BirthdayParty(ActivityScene& scene, BabyFigure& girl)
    : scene_(scene),
      girl_(girl),
      RoomTray(birthday::addTray(scene.uiLayer(), kTrayZ)),
      candle_(scene.uiLayer().addSprite(birthday::piecePicture(kCandle), OffscreenPoint, {.z = 10})),
      lighter_(scene.uiLayer().addSprite(birthday::piecePicture(kLighter), OffscreenPoint, {.z = 10})),
      sparks_(lighter_.addParticles("LighterPartical.plist", {2, 114}, {.z = 30, .scale = 0.7})),
      guide_(scene.uiLayer().addSprite(kBurntCandle, OffscreenPoint, {.z = 10})),
      flame_(scene.uiLayer().addSprite("BCVMoveItem_23_1.png", kFlame, {.z = 10, .scale = 0})),
      plate_(scene.uiLayer().addSprite("BCVCakePartPlate.png", kPlateHome + EntryOffset::kLeft, {.z = 10})),
      heldSlice_(scene.proxy()),
      crumbs_{addCrumbs(scene.uiLayer(), {351, 560}), addCrumbs(scene.uiLayer(), {410, 557})},
      towel_(
          scene.uiLayer().addSprite("FoodViewTowel.png", kTowelHome + EntryOffset::kLeft, {.globalZ = 1})) {
  // Set ahead of her arrival; welcomeGirl() slides her to this same point.
  girl_.HopHome = kGirlsPlace;
  flame_.run(forever(animate(0.2, frames("BCVMoveItem_23_%d.png", 1, 2))));
  for (int i = 0; i < std::ssize(slices_); ++i) {
    slices_[i] = &plate_.addSprite(numbered("BCVCakePice_%d.png", i + 1), kSlicePlaces[i]);
  }
}

void BirthdayParty::begin() { bringOnTray(kCandle, kCandleToolHome, &BirthdayParty::offerCandle); }

// Each call adds a new tool sprite to the tray. The member function passed as offer makes that
// tool usable, and it is called only when the tray's entrance has ended.
void BirthdayParty::bringOnTray(int picture, Point home, void (BirthdayParty::*offer)(Sprite& tool)) {
  Sprite& tool = RoomTray.addSprite(birthday::toolPicture(picture), home);
  RoomTray.run(RoomTray.enter(), [this, &tool, home, offer] {
    (this->*offer)(tool);
    tool.run(hopInPlace(home));
  });
}

void BirthdayParty::offerCandle(Sprite& tool) {
  const auto bringLighter = [this] { bringOnTray(kLighter, kLighterToolHome, &BirthdayParty::offerLighter); };
  scene_.hand().slide({167, 150}, {273, 319}, 1, 0, 0);
  birthday::offerPlacing(scene_, {.tool = tool,
                                  .piece = candle_,
                                  .guide = guide_,
                                  .guidePicture = kBurntCandle,
                                  .slot = kCandleSlot,
                                  .probeScale = 1.2,  // the hand stops low, on the table
                                  .onPlaced = [this, bringLighter] {
                                    RoomTray.run(birthday::leaveThen(RoomTray, bringLighter));
                                  }});
}

void BirthdayParty::offerLighter(Sprite& tool) {
  birthday::offerCarry(scene_, {.tool = tool,
                                .piece = lighter_,
                                .tip = {-180, 30},
                                .probeScale = 0.8,
                                .arrowAt = Point{267, 661},
                                .onMove = [this, &tool] {
                                  if (scene_.probe().meets(scene_.arrow())) lightCandle(tool);
                                }});
}

void BirthdayParty::lightCandle(Sprite& tool) {
  // Ends the drag first, because a further move that meets the arrow would start the lighting
  // again.
  scene_.drag().finish(2.5);
  const auto strike = [this] {
    sparks_.run(repeat(
        2, [this] { sparks_.restart(); }, sound("LighterSound.mp3"), delay(0.6), [this] { sparks_.stop(); }));
    // Two strikes of 0.6 seconds take 1.2, so the flame grows as the second one ends. It is full
    // size at 1.4, just before the reward that the lighter's sequence gives after its delay of
    // 1.5.
    flame_.run(delay(1.2), scaleTo(0.2, 1));
  };
  const auto reward = [this] { scene_.reward(kFlame, kChime); };
  const auto putAway = [this, &tool] {
    ToolTray::putBack(tool, kLighterToolHome);
    RoomTray.run(delay(0.3), birthday::leaveThen(RoomTray, [this] { welcomeGirl(); }));
  };
  lighter_.run(moveTo(0.3, kLighterStop), strike, delay(1.5), reward, delay(0.3),
               moveTo(0.5, scene_.drag().home()), place(OffscreenPoint), putAway);
}

void BirthdayParty::welcomeGirl() {
  const auto arrive = [this] {
    girl_.CharcterAnimation();
    scene_.hand().tapAt({289, 614});
  };
  // The flame takes taps only 0.7 seconds after she has arrived, so it cannot be blown out while
  // she is still sliding in.
  const auto offerFlame = [this] { scene_.offerTap(flame_, [this] { blowOutCandle(); }); };
  girl_.startBabbling();
  girl_.body().run(slideIn(0.5, kGirlsPlace), arrive, delay(0.7), offerFlame);
}

void BirthdayParty::blowOutCandle() {
  candle_.setPicture(kBurntCandle);
  playSound("ItemTap.mp3");
  // Outlasts the 0.2 + 0.7 = 0.9 seconds until the slices are served.
  scene_.InputLock(1);
  flame_.run(
      scaleTo(0.2, 0), [this] { scene_.sparkle(kFlame); }, sound(kChime), delay(0.7),
      [this] { serveSlices(); });
}

void BirthdayParty::serveSlices() {
  const auto offer = [this] {
    scene_.hand().slide({268, 240}, {390, 519}, 1, 0, 0);
    for (Sprite* slice : slices_ | std::views::reverse) offerSlice(*slice);  // the front one first
  };
  // The plate waits until the cake has left, since both stand at about x 256.
  candle_.run(slideOut(0.5, kCandleSlot + EntryOffset::kLeft),
              [this, offer] { plate_.run(slideIn(0.5, kPlateHome), offer); });
}

void BirthdayParty::offerSlice(Sprite& slice) {
  // All three slices use the same proxy, and eatSlice() leaves it at scale 0. Picture and scale
  // must therefore be set again at every pick-up, or the next slice would be invisible.
  const auto tempt = [this, &slice] {
    heldSlice_.setPicture(slice.file());
    heldSlice_.setScale(1);
    girl_.parts().lips->setPicture(forGirl("BabyLips_Louge_Smily_%d.png"));
  };
  const auto feed = [this] {
    if (scene_.probe().meets(scene_.arrow())) eatSlice();
  };
  birthday::offerCarry(scene_, {.tool = slice,
                                .piece = heldSlice_,
                                .arrowAt = Point{380, 547},
                                .onPickUp = tempt,
                                .onMove = feed,
                                .onLetGo = [this] { closeMouth(); }});
}

void BirthdayParty::eatSlice() {
  scene_.drag().finish(3.5);
  const auto swallow = [this] {
    for (ParticleSystem* crumbs : crumbs_) crumbs->stop();
    closeMouth();
    scene_.reward({378, 530}, kChime);
  };
  const auto next = [this] {
    if (++PlaceCount == std::ssize(slices_)) bringTowel();
  };
  // together() lasts as long as its longer part: the slice is gone after 0.5 seconds, but
  // swallowing waits the full 2.5 that the dirt in chew() needs to fade in.
  heldSlice_.run(
      moveTo(0.3, {378, 539}), [this] { chew(); }, together(scaleTo(0.5, 0), delay(2.5)), swallow, delay(0.3),
      next);
}

void BirthdayParty::chew() {
  const FigureParts& parts = girl_.parts();
  const auto crumble = [this] {
    for (ParticleSystem* crumbs : crumbs_) crumbs->restart();
  };
  playSound("dog_eat.mp3");
  // The target is worked out from the opacity at this moment, for example 85 + 85 = 170 for the
  // second slice. An earlier fade must have ended by then, or the mouth would end up less dirty.
  mouth_.dirt().run(fadeTo(2.5, mouth_.dirt().opacity() + kDirtPerSlice));
  parts.lips->run(repeat(4, crumble, animate(0.3, {parts.normalLips, parts.smilingLips})));
}

void BirthdayParty::closeMouth() { girl_.parts().lips->setPicture(girl_.parts().normalLips); }

void BirthdayParty::bringTowel() {
  plate_.run(slideOut(0.5, kPlateHome + EntryOffset::kLeft), [this] {
    girl_.celebrate();
    towel_.run(slideIn(1, {120, 483}), [this] { offerTowel(); });
  });
}

void BirthdayParty::offerTowel() {
  const auto hint = [this] { scene_.hand().slide({123, 440}, {388, 515}, 1, 0, 0); };
  mouth_.offerTowel({.towel = towel_,
                     .home = kTowelHome,
                     .away = kTowelHome + EntryOffset::kLeft,
                     .hint = hint,
                     .onClean = [this] { scene_.CompletionCall(); }});
}

}  // namespace daycare
