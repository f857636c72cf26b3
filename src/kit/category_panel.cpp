/*
 * Runs a dressing stage as a chain of timed steps: a touched category slides the shared frame in
 * and rolls its list open, a tapped item is ticked and applied, and the done button shows once
 * every category has a choice. Touches arrive through the scene's gestures, and each step locks
 * the scene while its animation plays. The open category and the selected item are kept as numbers
 * from 1, with 0 for none.
 */
#include "kit/category_panel.h"

#include <algorithm>
#include <utility>

namespace daycare {
namespace {

Point stripHome() { return fromBottom(320, 70); }
Point frameHome() { return fromRight(555, 560); }

Action blinkGreen() { return forever(tintTo(0.5, {69, 151, 27}), tintTo(0.5, kWhite)); }

// The tint is reset because a blink may be stopped halfway to green.
void calm(Sprite& thumbnail) {
  thumbnail.stopActions();
  thumbnail.setTint(kWhite);
}

}  // namespace

namespace {

// A point or a size given along a list and across it.
Point onList(ItemList::Direction direction, double along, double across) {
  return direction == ItemList::Direction::kVertical ? Point{across, along} : Point{along, across};
}

Size sizeOnList(ItemList::Direction direction, double along, double across) {
  const Point size = onList(direction, along, across);
  return {size.x, size.y};
}

}  // namespace

// The window is the frame less a margin at both ends: a column in a frame 600 high with a margin
// of 30 shows 540, starting at 30.
ItemList::ItemList(Size frame, const std::vector<std::string>& thumbnails, Layout layout)
    : ScrollView(layout.direction,
                 layout.direction == Direction::kVertical
                     ? Size{frame.width, frame.height - 2 * layout.margin}
                     : Size{frame.width - 2 * layout.margin, frame.height},
                 onList(layout.direction, layout.margin, 0)) {
  const bool vertical = layout.direction == Direction::kVertical;
  const double breadth = vertical ? frame.width : frame.height;
  double along = layout.first;
  for (const std::string& thumbnail : thumbnails) {
    items_.push_back(
        &content().addSprite(thumbnail, onList(layout.direction, along, breadth * layout.across)));
    // Steps from middle to middle by this item's whole length, which spaces items evenly only if
    // they are equally long. Two items 100 long, with the default layout, lie at 70 and 175 and
    // leave `along` at 280; the content is then 280 - 30 = 250 long.
    along += (vertical ? items_.back()->size().height : items_.back()->size().width) + layout.gap;
  }
  setContentSize(sizeOnList(layout.direction, along - layout.last, breadth));
  shut();
}

void ItemList::shut() {
  setTouchEnabled(false);
  setScale(0);
}

// The list stays at scale 0 for 0.5 s, by which time the frame has finished its 0.4 s slide, while
// the scrolling already runs underneath.
void ItemList::rollOpen() {
  run(delay(0.5), scaleTo(0.1, 1));
  setOffset(-range());
  scrollTo(0, 1);
}

int ItemList::itemUnder(const Touch& touch) const {
  const auto found = std::ranges::find_if(items_, [&](const Sprite* item) { return item->isUnder(touch); });
  // The list itself must be under the finger too, or items scrolled out of its window could be
  // hit. Where items overlap, the lowest number wins.
  return isUnder(touch) && found != items_.end() ? static_cast<int>(found - items_.begin()) + 1 : 0;
}

// Read setup_ here, not `setup`, which has been moved from. The button and the gestures capture
// `this`, so the panel must stay at its address for as long as they can call it.
CategoryPanel::CategoryPanel(ActivityScene& scene, Setup setup)
    : scene_(scene),
      setup_(std::move(setup)),
      strip_(scene.uiLayer().addSprite(
          setup_.strip, stripHome() + (setup_.stripWaitsBelow ? EntryOffset::kBelow : Point{}))),
      tickStars_(strip_.addParticles("RigthBackPartical.plist", {320, 622}, {.z = 1})),
      frame_(scene.uiLayer().addSprite(setup_.listFrame, frameHome() + EntryOffset::kRight, {.z = 10})),
      doneButton_(scene.uiLayer().add<DoneButton>(
          scene, DoneButton::Setup{.at = fromRight(565, 200 - layerOffset().y / 3),
                                   .scale = setup_.doneScale,
                                   .pressedScale = setup_.donePressedScale,
                                   .onPressed = [this] { leave(); },
                                   .onDone = setup_.onDone})) {
  for (int number = 1; number <= std::ssize(setup_.itemCounts); ++number) addCategory(number);
  scene_.gestures().offer(
      {.item = frame_, .tag = std::nullopt, .onTap = [this](const Touch& touch) { tapList(touch); }});
}

void CategoryPanel::addCategory(int number) {
  std::vector<std::string> items;
  for (int item = 1; item <= setup_.itemCounts[number - 1]; ++item) {
    items.push_back(numbered(setup_.itemThumbnails, number, item));
  }
  // With the defaults, category 3 stands at 80 + 98 * 2 = 276.
  const double x = setup_.firstX + setup_.spacing * (number - 1);
  categories_.push_back(
      {.thumbnail = strip_.addSprite(numbered(setup_.categoryThumbnails, number), {x, 70}),
       .tick = strip_.addSprite("PenalItemDone.png", {x, 50}, {.scale = 0}),
       .list = frame_.add<ItemList>(frame_.size(), items, ItemList::Layout{.gap = setup_.itemGap})});
  // The callbacks capture the number, not the Category, because a later push_back may move the
  // entries of categories_.
  scene_.gestures().offer({.item = categories_.back().thumbnail,
                           .tag = std::nullopt,
                           .onlyIf = [this, number](const Touch&) { return number != openCategory_; },
                           .onBegin = [this, number](const Touch&) { openCategory(number); }});
}

void CategoryPanel::slideIn() {
  strip_.run(daycare::slideIn(0.5, stripHome()), [this] {
    // A quick finger may have opened a category while the strip was still rising.
    if (openCategory_ == 0) scene_.hand().showAndTapAt(fromBottom(90, 52), setup_.handRotation);
  });
}

void CategoryPanel::openCategory(int number) {
  for (Category& category : categories_) calm(category.thumbnail);
  scene_.hand().park();
  playSound("puzzlePut.mp3");
  scene_.InputLock(1.3);
  // Item numbers repeat between categories, so without this reset item 2 of the new list would be
  // ignored if item 2 of the last one was selected.
  selectedItem_ = 0;
  openCategory_ = number;
  // open() depends on openCategory_, set just above. The blink never ends, so it must be the last
  // step of the sequence.
  open().thumbnail.run(
      wobble(0.1, 1), [this] { ThumbEnteryEffect(); }, blinkGreen());
}

void CategoryPanel::ThumbEnteryEffect() {
  playSound("Panel Exit.mp3");
  for (Category& category : categories_) category.list.shut();
  frame_.run(moveTo(0.4, frameHome()));
  open().list.rollOpen();
  // The delay runs on the lock node, so the gate stays shut until listReady(), after the 1 s roll
  // is over.
  scene_.lockNode().run(delay(1.2), [this] { listReady(); });
}

void CategoryPanel::listReady() {
  // Comes before the early return, since shut() has turned touches off for every list that opens,
  // not just the first.
  open().list.setTouchEnabled(true);
  if (scene_.hand().tag() == kDone) return;  // she is shown the first list only
  scene_.hand().setTag(kDone);
  scene_.hand().setTint(kWhite);
  scene_.hand().tapAt(fromRight(572, 630), setup_.handRotation);
  if (setup_.listHintAtOnce) scene_.hand().show();
}

void CategoryPanel::tapList(const Touch& touch) {
  // Without an open category, open() would index entry -1.
  const int item = openCategory_ != 0 ? open().list.itemUnder(touch) : 0;
  if (item == 0 || item == selectedItem_) return;
  scene_.hand().park();
  // Outlasts the 0.4 s squeeze of the tapped thumbnail, so the next choice cannot have calm() stop
  // it at a wrong scale.
  scene_.InputLock(0.7);
  playSound("ItemTap.mp3");
  selectedItem_ = item;
  DressupTap({openCategory_, item, scene_.layerPoint(touch)});
}

void CategoryPanel::DressupTap(const Choice& choice) {
  Category& category = open();
  for (Sprite* item : category.list.items()) calm(*item);
  category.applied = true;

  Sprite& tick = category.tick;
  tick.setScale(1.5);
  // The stars and the tick are both children of the strip, so the tick's position can be used as
  // it is.
  tick.run(together(scaleTo(0.3, 1), rotateTo(0.3, 720)),
           [this, &tick] { tickStars_.restartAt(tick.position()); });
  // onChosen and onApplied are called without a test, so a Setup must provide both; onLeaving may
  // be left empty.
  setup_.onChosen(choice);

  Sprite& item = *category.list.items()[choice.item - 1];
  item.run(scaleTo(0.2, 0.9), together(scaleTo(0.2, 1), blinkGreen()));
  // Not on the thumbnail, whose actions the next tap stops.
  strip_.run(
      delay(0.4), [this, choice] { setup_.onApplied(choice); }, sound("puzzle_success.mp3"), delay(0.5),
      [this] { ItemComplateChack(); });
}

// The copy removes itself when it arrives, so the returned reference is for setting it up at once
// and must not be kept.
Sprite& CategoryPanel::flyCopy(const std::string& picture, Point from, Point to) {
  Sprite& copy = scene_.uiLayer().addSprite(picture, from, {.z = 20, .scale = 0});
  copy.run(together(moveTo(0.4, to), scaleTo(0.4, 1)), removeSelf());
  return copy;
}

void CategoryPanel::ItemComplateChack() {
  // The tag makes this happen once: choices made after the button has appeared do not show it
  // again.
  if (strip_.tag() == kDone || !std::ranges::all_of(categories_, &Category::applied)) return;
  strip_.setTag(kDone);
  doneButton_.show();
}

void CategoryPanel::leave() {
  frame_.run(slideOut(0.4, fromRight(600, frameHome().y) + EntryOffset::kRight));
  strip_.run(moveTo(0.4, {stripHome().x, frameHome().y - 1000}));
  if (setup_.onLeaving) setup_.onLeaving();
}

}  // namespace daycare
