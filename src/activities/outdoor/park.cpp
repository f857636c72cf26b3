/*
 * Runs a park scene in which a bubble asks for one ride after another. wishAfter() draws a ride
 * and opens the bubble with its picture; the bubble's start callback opens a RidePopup, and the
 * popup's callback marks the ride as used and then asks for the next or completes the scene.
 * WishRide carries the ride through the whole round, so it must not change while the popup is up.
 * Meanwhile the props move one at a time in a loop of their own.
 */
#include "activities/outdoor/park.h"

#include "engine/random.h"

namespace daycare {
namespace {

struct Prop {
  Point at;
  bool inGrass = false;
  bool rocks = false;  // the others hop
};

constexpr std::array<Prop, 6> kProps{{
    {.at = {492, 357}},
    {.at = {106, 120}},
    {.at = {313, 282}, .rocks = true},
    {.at = {377, 111}, .inGrass = true},
    {.at = {587, 262}, .inGrass = true},
    {.at = {79, 269}, .inGrass = true},
}};

void showInMiniature(Sprite& layer, const std::string& file, Point at, double scale) {
  layer.setPicture(director().pictures().miniature(file));
  layer.arrange(at, {.scale = scale});
}

}  // namespace

// settleOnTheLawn() has run before this body, as the initialiser of bubble_, so the girl and the
// wish sprites exist. scatterProps() has to come before ItemEffect(), which follows the pointers
// in props_.
ParkView::ParkView() : FigureScene({.backdrop = "ParkViewBg_1.png"}) {
  wishAfter(0.3, 1.2);
  scatterProps();
  girl().startBabbling();
  ItemEffect();
  CharcterAnimation();
}

// The toy horse, the girl and the bubble over her head. Answers the bubble.
ThinkBubble& ParkView::settleOnTheLawn() {
  constexpr Point kToyHorse{50, 375};
  const Look onRunners{.anchor = Point{0.5, 0.1}};
  Layer& lawn = figureLayer();
  lawn.addSprite("MainScreenHoese.png", kToyHorse, onRunners).run(forever(rotateTo(1, -5), rotateTo(2, 5)));
  lawn.addSprite("MainScreenHoeseGrass.png", kToyHorse, onRunners);
  addGirl({.at = {310, 320},
           .repertoire = Repertoire::calm(),
           .glanceResumes = AtGate::kNever,
           .eyesFollow = false})
      .wearOwnDress();
  return lawn.add<ThinkBubble>(*this, Point{327, 610}, /*flipped=*/false);
}

void ParkView::scatterProps() {
  for (int i = 0; i < std::ssize(kProps); ++i) {
    const Prop& prop = kProps[i];
    props_[i] = &uiLayer().addSprite(numbered("ParkSetItem_%d.png", i + 1), prop.at);
    if (prop.inGrass) uiLayer().addSprite(numbered("ParkSetItem_%d_Grass.png", i + 1), prop.at);
  }
}

// One prop after another wiggles, for as long as the scene lasts.
void ParkView::ItemEffect() {
  const int i = randomInt(1, std::ssize(kProps)) - 1;
  // Each movement ends where the prop began, so nothing drifts. Rocking takes 2 * 2 + 1 = 5 s and
  // hopping 2 s; with the pause, the next prop is drawn after 6 or 3 s.
  const Action wiggle = kProps[i].rocks ? sequence(repeat(2, rotateTo(1, -5), rotateTo(1, 5)), rotateTo(1, 0))
                                        : repeat(2, jumpTo(1, kProps[i].at, 10, 1));
  props_[i]->run(wiggle, delay(1), [this] { ItemEffect(); });
}

void ParkView::SetThinkItem() { WishRide = static_cast<Ride>(Parkbool.draw()); }

void ParkView::ThinkItemOpen() {
  // Without this a stand from the last wish would still show around a see-saw. Scale 0 is also how
  // pulseStands() knows a stand that is not in use.
  wishBack_.setScale(0);
  wishFront_.setScale(0);
  const std::string picture = restingPicture(WishRide);
  switch (WishRide) {
    case Ride::kSeeSaw: showInMiniature(wishPicture_, picture, {130, 160}, 0.17); break;
    case Ride::kSwing:
      showInMiniature(wishBack_, "Swing_Stand_Back.png", {134, 162}, 0.15);
      showInMiniature(wishPicture_, picture, {135, 163}, 0.15);
      showInMiniature(wishFront_, "Swing_Stand_Front.png", {134, 162}, 0.15);
      break;
    case Ride::kHorse:
      showInMiniature(wishBack_, "ParkHorse_Stand.png", {132, 159}, 0.16);
      showInMiniature(wishPicture_, picture, {132, 159}, 0.16);
      break;
  }
}

void ParkView::wishAfter(double seconds, double bubbleScale) {
  SetThinkItem();
  ThinkItemOpen();
  bubble_.run(delay(seconds), [this, bubbleScale] {
    bubble_.open({.picture = wishPicture_,
                  .openScale = bubbleScale,
                  .hintAt = {256, 787},
                  .onTapped = [this] { pulseStands(); },
                  .start = [this] { ParkPopupOpen(); }});
  });
}

// The bubble itself pulses only the picture that was tapped.
void ParkView::pulseStands() {
  for (Sprite* stand : {&wishBack_, &wishFront_}) {
    const double scale = stand->scaleY();
    if (scale > 0) stand->run(squeeze(0.1, scale - 0.1, scale));
  }
}

void ParkView::ParkPopupOpen() {
  girl().quiet = true;
  add<RidePopup>(*this, WishRide, [this] { comeBackFromRide(); });
}

void ParkView::comeBackFromRide() {
  // A ride counts as used only now that its popup reports, and before allUsed() is asked below, so
  // the third ride ends the round.
  Parkbool.markUsed(static_cast<int>(WishRide));
  girl().quiet = false;
  run(
      delay(0.5), [this] { girl().celebrate(); }, delay(0.3),
      [this] { Parkbool.allUsed() ? CompletionCall() : wishAfter(1, 1); });
}

}  // namespace daycare
