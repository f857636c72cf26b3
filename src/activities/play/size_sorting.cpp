/*
 * Runs rounds in which a big and a small toy of one kind slide in and are dragged to the box of
 * their size. BigItemMove() draws the kind and the sides, slideToy() brings a toy in and
 * offerToy() makes it draggable; a drop leads through dropIntoBox() to finishPair(), which starts
 * the next round or ends the game. Both sizes run through the same methods with a Layout each, and
 * share kind_, which must not change until both toys are in.
 */
#include "activities/play/size_sorting.h"

namespace daycare {
namespace {

constexpr Point kLeftPlace{166, 204};
constexpr Point kRightPlace{458, 171};
constexpr Point kEntryWay{500, 0};
constexpr std::array<double, SmallBigGame::kKinds> kScaleInBox{0.8, 0.8, 0.8, 0.7, 0.8};

}  // namespace

struct SmallBigGame::Layout {
  const char* backPicture;
  const char* frontPicture;
  const char* floorToy;
  const char* liftedToy;
  Point boxAt;
  Point zoneAt;
  double zoneScale;
  Point arrowAt;
  // In the box's own space: where a toy falls from, and where each kind comes to rest.
  Point entry;
  std::array<Point, kKinds> places;
};

const SmallBigGame::Layout SmallBigGame::kBig{
    .backPicture = "MGSmallBigGameBBox_Back.png",
    .frontPicture = "MGSmallBigGameBBox_Up.png",
    .floorToy = "MGSmallBigGameToyB_%d.png",
    .liftedToy = "MGSmallBigGameToyB_%d_1.png",
    .boxAt = {210, 453},
    .zoneAt = {171, 566},
    .zoneScale = 1,
    .arrowAt = {180, 585},
    .entry = {256, 418},
    .places = {{{195, 283}, {310, 262}, {265, 237}, {223, 276}, {325, 236}}},
};

const SmallBigGame::Layout SmallBigGame::kSmall{
    .backPicture = "MGSmallBigGameSBox_Back.png",
    .frontPicture = "MGSmallBigGameSBox_Up.png",
    .floorToy = "MGSmallBigGameToyS_%d.png",
    .liftedToy = "MGSmallBigGameToyS_%d_1.png",
    .boxAt = {500, 432},
    .zoneAt = {507, 500},
    .zoneScale = 0.8,
    .arrowAt = {517, 528},
    .entry = {206, 343},
    .places = {{{176, 229}, {255, 215}, {214, 198}, {136, 233}, {241, 207}}},
};

SmallBigGame::SmallBigGame(ActivityScene& hub)
    : MiniGamePopup(hub), big_(addSorter(kBig)), small_(addSorter(kSmall)) {
  // Added after the boxes and the toys, so it needs a lower z to lie behind them.
  addSprite("MGSmallBigGameBg.png", kScreenCentre, {.z = -1});
}

SmallBigGame::Sorter SmallBigGame::addSorter(const Layout& layout) {
  Sprite& box = addSprite(layout.backPicture, layout.boxAt);
  std::array<Sprite*, kKinds> toysInBox{};
  for (int i = 0; i < kKinds; ++i) {
    toysInBox[i] = &box.addSprite(numbered(layout.liftedToy, i + 1), layout.entry,
                                  {.scale = kScaleInBox[i], .hidden = true});
  }
  // The front goes on after the toys, so that a falling toy passes between the back of the box and
  // its front.
  box.addSprite(layout.frontPicture, box.centre());
  return {.layout = layout,
          .box = box,
          .toysInBox = toysInBox,
          .toy = addSprite(numbered(layout.floorToy, 1), OffscreenPoint, {.z = 1}),
          .zone = addSprite("More_AppBtn.png", layout.zoneAt, {.scale = layout.zoneScale, .hidden = true})};
}

void SmallBigGame::BigItemMove() {
  kind_ = GameOrder.drawAndUse();
  const bool bigOnTheLeft = randomInt(1, 2) == 1;
  // The choice yields the member itself and not a copy, so the callbacks may keep a reference to
  // it.
  slideToy(bigOnTheLeft ? big_ : small_, kLeftPlace, kLeftPlace - kEntryWay);
  slideToy(bigOnTheLeft ? small_ : big_, kRightPlace, kRightPlace + kEntryWay);
  // Waits out the 0.5 second slide, so that the hand starts from a toy that has arrived. It shows
  // the way for the big one, whichever side that took.
  big_.toy.run(delay(0.5), [this, bigOnTheLeft] {
    if (bigOnTheLeft) {
      hub().hand().slide({209, 170}, {219, 523}, 1, -60, -60);
    } else {
      hub().hand().slide({486, 140}, {219, 521}, 1, -60, -60);
    }
  });
}

void SmallBigGame::slideToy(const Sorter& sorter, Point place, Point entry) {
  sorter.toy.setPicture(numbered(sorter.layout.floorToy, kind_));
  sorter.toy.setPosition(entry);
  sorter.toy.run(moveTo(0.5, place), [this, &sorter] { offerToy(sorter); });
}

void SmallBigGame::offerToy(const Sorter& sorter) {
  const auto showing = [this, &sorter](const char* picture) {
    return [this, &sorter, picture] { sorter.toy.setPicture(numbered(picture, kind_)); };
  };
  // Only the box of its own size is a target, so a toy let go over the other one goes back and
  // gets its floor picture again.
  hub().drag().offer({.item = sorter.toy,
                      .arrowAt = sorter.layout.arrowAt,
                      .target = &sorter.zone,
                      .toolReturn = ToolReturn::whoosh(),
                      .onPickUp = showing(sorter.layout.liftedToy),
                      .onDrop = [this, &sorter] { dropIntoBox(sorter); },
                      .onReturned = showing(sorter.layout.floorToy)});
}

void SmallBigGame::dropIntoBox(const Sorter& sorter) {
  // The floor toy is one sprite used in every round, so it is put out of sight and a child of the
  // box does the falling. Kind 3 in the big box drops from (256, 418) to (265, 237) and stays
  // there.
  sorter.toy.setPosition(OffscreenPoint);
  Sprite& toy = *sorter.toysInBox[kind_ - 1];
  toy.show();
  toy.run(
      moveTo(0.3, sorter.layout.places[kind_ - 1]), [this, &sorter] { squashBox(sorter.box); }, delay(0.3),
      [this] { finishPair(); });
}

void SmallBigGame::squashBox(Sprite& box) {
  playSound("puzzlePut.mp3");
  box.run(wobble(0.1, 1, 0.05));
  hub().reward(box.position());
}

void SmallBigGame::finishPair() {
  // A toy still tagged kArmed has not been dropped yet, so the round waits for it.
  if (big_.toy.tag() == kArmed || small_.toy.tag() == kArmed) return;
  GameOrder.allUsed() ? solved() : BigItemMove();
}

}  // namespace daycare
