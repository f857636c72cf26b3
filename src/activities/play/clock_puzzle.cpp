#include "activities/play/clock_puzzle.h"

#include <utility>

namespace daycare {

ClockPuzzle::ClockPuzzle(ActivityScene& room, Callback onSolved)
    : TrayPuzzle(room, "ClockPopupBg.png", {.to = {445, 507}, .rotation = 60}),
      onSolved_(std::move(onSolved)) {
  constexpr Point kFace{310, 515};
  addSprite("PRPopupClock.png", kFace);
  firstPieces_.push_back(addPart("Number", 1, {474, 531}, {86, 102}));  // three
  firstPieces_.push_back(addPart("Number", 2, {306, 378}, {222, 99}));  // six
  firstPieces_.push_back(addPart("Number", 3, {142, 528}, {372, 99}));  // nine
  firstPieces_.push_back(addPart("Number", 4, {306, 683}, {509, 99}));  // twelve
  waitingHands_.push_back(addPart("Hand", 1, {308, 454}, {145, 94}));   // seconds
  waitingHands_.push_back(addPart("Hand", 2, {369, 531}, {363, 93}));   // hours
  waitingHands_.push_back(addPart("Hand", 3, {310, 581}, {519, 103}));  // minutes
  addSprite("PRPopupClockFront.png", kFace);
}

Piece ClockPuzzle::addPart(const std::string& kind, int number, Point onClock, Point onTray) {
  const std::string name = kind + numbered("_%d", number);
  Sprite& place = addSprite("PRPopupClock" + name + ".png", onClock);
  return addPiece("ClockPopupPanel" + name + ".png", onTray, "PRPopupClock" + name + "_1.png", place);
}

void ClockPuzzle::trayEmptied() {
  if (!waitingHands_.empty()) {
    dealMore(std::exchange(waitingHands_, {}));
    return;
  }
  onSolved_();
  solved();
}

}  // namespace daycare
