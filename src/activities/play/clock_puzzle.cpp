/*
 * Fills a clock in two rounds, numbers first and hands second. The constructor creates the parts
 * of both rounds at once, each as a place on the clock and a piece for the tray, but keeps the
 * hands aside in waitingHands_. The first trayEmptied() deals them, and the next one ends the
 * puzzle.
 */
#include "activities/play/clock_puzzle.h"

#include <utility>

namespace daycare {

ClockPuzzle::ClockPuzzle(ActivityScene& room, Callback onSolved)
    : TrayPuzzle(room, "ClockPopupBg.png", {.to = {445, 507}, .rotation = 60}),
      onSolved_(std::move(onSolved)) {
  constexpr Point kFace{310, 515};
  constexpr PartPictures kNumber{"ClockPopupPanelNumber_%d.png", "PRPopupClockNumber_%d.png",
                                 "PRPopupClockNumber_%d_1.png"};
  constexpr PartPictures kHand{"ClockPopupPanelHand_%d.png", "PRPopupClockHand_%d.png",
                               "PRPopupClockHand_%d_1.png"};
  addSprite("PRPopupClock.png", kFace);
  firstPieces_.push_back(addPart(kNumber, 1, {474, 531}, {86, 102}));  // three
  firstPieces_.push_back(addPart(kNumber, 2, {306, 378}, {222, 99}));  // six
  firstPieces_.push_back(addPart(kNumber, 3, {142, 528}, {372, 99}));  // nine
  firstPieces_.push_back(addPart(kNumber, 4, {306, 683}, {509, 99}));  // twelve
  waitingHands_.push_back(addPart(kHand, 1, {308, 454}, {145, 94}));   // seconds
  waitingHands_.push_back(addPart(kHand, 2, {369, 531}, {363, 93}));   // hours
  waitingHands_.push_back(addPart(kHand, 3, {310, 581}, {519, 103}));  // minutes
  addSprite("PRPopupClockFront.png", kFace);
}

// One number picks all three pictures: number 2 of kNumber is ClockPopupPanelNumber_2.png on the
// tray, PRPopupClockNumber_2.png as its place and PRPopupClockNumber_2_1.png once fitted.
Piece ClockPuzzle::addPart(const PartPictures& kind, int number, Point onClock, Point onTray) {
  Sprite& place = addSprite(numbered(kind.place, number), onClock);
  return addPiece(numbered(kind.onTray, number), onTray, numbered(kind.fitted, number), place);
}

void ClockPuzzle::trayEmptied() {
  if (!waitingHands_.empty()) {
    // The exchange empties waitingHands_ while handing the pieces over. If they stayed in it,
    // every emptied tray would deal the hands again and the puzzle would never end.
    dealMore(std::exchange(waitingHands_, {}));
    return;
  }
  onSolved_();
  solved();
}

}  // namespace daycare
