/*
 * Plays the bath as a chain of steps, in which a step offers a drag or a tap and hands the
 * following step on as a callback. The old dresses go into the basket, the tub popup opens, the
 * towel dries her, and new dresses come from two stands. The steps share the girl, her two wash
 * areas and two Dress records, whose sprites are made once and then moved or given other pictures.
 * The order is fixed: putting the towel away uses the popup that the tub step creates.
 */
#include "activities/care/bath.h"

#include <algorithm>

namespace daycare {
namespace {

constexpr Point kOnTheMat{295, 377};
constexpr Point kOverTheBasket{156, 219};
constexpr float kHighestTowel = 875;
constexpr int kDropsToDry = 39;  // of 42: she need not hunt for the last ones
constexpr const char* kEmptyStand = "BathViewTopStand_1.png";

Point basketHome() { return fromBottomLeft(164, 109); }
Point towelHome() { return fromRight(540, 583); }
// The stands stand at (523, 486), but their pictures end just above the heart: the middle of what is left
// lies 70 lower.
Point standHome() { return fromRight(523, 486 - 70); }

}  // namespace

// What differs between the two dresses, so that the same steps serve both. inBasket counts from
// the basket sprite, because the dress lying there is its child.
struct BathView::Outfit {
  const char* oldPicture;
  const char* newPicture;
  const char* standPicture;
  BodyLevel level;
  Point onBody;
  Point inBasket;
  Point hintOffFrom;
  Point hintOnTo;
  Point arrowAt;
  Point burstAt;
};

const BathView::Outfit BathView::kTop{.oldPicture = "BathViewTopDress.png",
                                      .newPicture = "BathViewTopDress_1.png",
                                      .standPicture = "BathViewTopStand.png",
                                      .level = kOverForearms,
                                      .onBody = {192, 190},
                                      .inBasket = {159, 123},
                                      .hintOffFrom = {334, 397},
                                      .hintOnTo = {329, 388},
                                      .arrowAt = {292, 435},
                                      .burstAt = {296, 410}};

const BathView::Outfit BathView::kBottom{.oldPicture = "BathViewBottamDress.png",
                                         .newPicture = "BathViewBottamDress_1.png",
                                         .standPicture = "BathViewBootamStand.png",
                                         .level = kUnderForearms,
                                         .onBody = {190, 82},
                                         .inBasket = {136, 127},
                                         .hintOffFrom = {332, 303},
                                         .hintOnTo = {326, 298},
                                         .arrowAt = {287, 335},
                                         .burstAt = {295, 309}};

// The order of the members matters here: addDress puts sprites on girl_ and into basket_, so both
// must be declared before top_ and bottom_.
BathView::BathView()
    : FigureScene({.backdrop = "BathViewBg.png", .burstGlobalZ = 2}),
      girl_(addGirl({.at = kOnTheMat, .repertoire = Repertoire::tearless()})),
      face_(WashArea::face(girl_)),
      body_(WashArea::body(girl_)),
      basket_(uiLayer().addSprite("BathViewBasket_Back.png", basketHome() + EntryOffset::kLeft)),
      towel_(uiLayer().addSprite("BathViewTowel.png", towelHome() + EntryOffset::kRight, {.globalZ = 1})),
      top_(addDress(kTop)),
      bottom_(addDress(kBottom)) {
  // The diaper stays on throughout, under the bottom dress.
  girl_.wear(kUpperArms, "PottyViewDiper_1.png", {199, 76});
  // Added after the two hidden dresses, so that they lie between the back of the basket and this
  // front.
  basket_.addSprite("BathViewBasket_Up.png", basket_.centre());
  proxy().setZ(1);  // a dress in hand passes in front of its stand

  girl_.startBabbling();
  basket_.run(delay(1), slideIn(1, basketHome()), [this] {
    CharcterAnimation();
    offerOldDress(top_, [this] { offerOldDress(bottom_, [this] { offerTub(); }); });
  });
}

BathView::Dress BathView::addDress(const Outfit& outfit) {
  return {outfit, girl_.wear(outfit.level, outfit.oldPicture, outfit.onBody),
          basket_.addSprite(outfit.oldPicture, kOverTheBasket, {.hidden = true}),
          uiLayer().addSprite(outfit.standPicture, standHome() + EntryOffset::kRight, {.globalZ = 1})};
}

// The callbacks keep a reference to the dress and run long after this method has returned, so it
// must be given top_ or bottom_ and never a temporary. The same holds for offerNewDress and putOn.
void BathView::offerOldDress(const Dress& dress, Callback next) {
  const auto hint = [this, &dress] {
    hand().slide(dress.outfit.hintOffFrom, fromBottomLeft(191, 151), 1, -60, -90);
  };
  hint();
  drag().offer({.item = dress.worn,
                .proxyPicture = dress.outfit.oldPicture,
                .arrowAt = fromBottomLeft(151, 198),
                .leastWay = 50,
                .onDrop = [this, &dress, next] { dropInBasket(dress, next); },
                .onReturned = hint});
}

void BathView::dropInBasket(const Dress& dress, Callback next) {
  const Point rest = dress.outfit.inBasket;
  const auto cheer = [this] {
    reward(fromBottomLeft(143, 125));
    girl_.celebrate();
  };
  // The points count from the basket: the top dress falls from (156, 219) to (159, 123), turning
  // twice in 0.3 seconds, then bounces twice on the spot. The next step waits half a second after
  // the cheer.
  dress.inBasket.run(appear(), together(moveTo(0.3, rest), rotateTo(0.3, 720)), sound("put in dust bin.mp3"),
                     jumpTo(0.5, rest, 10, 2), cheer, delay(0.5), std::move(next));
}

void BathView::offerTub() {
  basket_.run(delay(1), slideOut(1, basketHome() + EntryOffset::kLeft), [this] {
    hand().tapAt({334, 397});
    offerTap(girl_.body(), [this] {
      InputLock(1);
      girl_.TapPulse([this] { BathPopupCreate(); });
    });
  });
}

void BathView::BathPopupCreate() {
  StopAnimation();
  // tub_ is null until now. putTowelAway uses it without a check, which holds because the towel is
  // offered only from this callback, so the popup must outlive its own closing.
  tub_ = &add<TubPopup>(*this, face_, body_, [this] {
    girl_.HopHome = kOnTheMat;
    girl_.body().setPosition(kOnTheMat);
    towel_.run(delay(0.5), slideIn(1, towelHome()), [this] { offerTowel(); });
  });
}

void BathView::offerTowel() {
  const auto bob = [this] { towel_.run(hopInPlace(towelHome())); };
  bob();
  // There is no onDrop: letting go merely sends the towel home to bob again, and the step ends
  // from rubTowel once enough drops are dry.
  drag().offer({.item = towel_,
                .home = towelHome(),
                .onMove = [this](const Touch& touch) { rubTowel(touch); },
                .onReturned = bob});
}

void BathView::rubTowel(const Touch& touch) {
  towel_.setPosition({towel_.position().x, std::min(towel_.position().y, kHighestTowel)});
  if (probe().meets(girl_.body())) towelSound_.play();
  // One move can dry drops in both areas, so the sum may jump past the mark: 38 dried plus 1 on
  // the face and 1 on the body gives 40, which also ends the step.
  DriedCount += face_.dry(touch) + body_.dry(touch);
  if (DriedCount >= kDropsToDry) putTowelAway();
}

void BathView::putTowelAway() {
  // The drag ends first, since the count stays above the mark and a further move would put the
  // towel away again. Effects stop before the reward, so that they cannot cut off a sound it
  // starts.
  drag().finish(1);
  audio().stopAllEffects();
  // Up to three of the 42 drops may be left when the mark of 39 is reached.
  face_.clearDrops();
  body_.clearDrops();
  tub_->stopDripping();
  reward({297, 442});
  girl_.celebrate();
  towel_.run(flyBack(towelHome()), delay(0.3), slideOut(1, towelHome() + EntryOffset::kRight), [this] {
    offerNewDress(top_, [this] { offerNewDress(bottom_, [this] { CompletionCall(); }); });
  });
}

void BathView::offerNewDress(const Dress& dress, Callback next) {
  const auto present = [this, &dress] {
    dress.stand.setPicture(dress.outfit.standPicture);
    hand().slide(fromRight(492, 402), dress.outfit.hintOnTo, 1, 60, -60);
  };
  // Only the dress travels; its stand stays behind.
  const auto takeDown = [&dress] {
    dress.stand.setPicture(kEmptyStand);
    dress.stand.show();
  };
  // The helpers are captured by copy, because this runs after the slide, when the locals are gone.
  dress.stand.run(slideIn(1, standHome()), present, [this, &dress, next, present, takeDown] {
    drag().offer({.item = dress.stand,
                  .proxyPicture = dress.outfit.newPicture,
                  .arrowAt = dress.outfit.arrowAt,
                  .onPickUp = takeDown,
                  .onDrop = [this, &dress, next] { putOn(dress, next); },
                  .onReturned = present});
  });
}

void BathView::putOn(const Dress& dress, Callback next) {
  dress.worn.setPicture(dress.outfit.newPicture);
  dress.worn.run(appear(), squeeze(0.1, 1.1), [this, &dress, next] {
    reward(dress.outfit.burstAt);
    girl_.celebrate();
    // Both stands use standHome(), so the next step starts only when this one has left the screen.
    dress.stand.run(delay(0.8), sound("Panel Entry.mp3"), moveTo(1, standHome() + EntryOffset::kRight), next);
  });
}

}  // namespace daycare
