/*
 * Plays the PayRoom scene one action per call, choosing the action from what can be touched at
 * that moment. An open doll panel comes first, then the clock's numbers and hands and the shape
 * board, and last the room itself, where the hand's hint is followed. Progress is not stored but
 * read from the sprites.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

// The hand shows the way for a puzzle's first piece only. After that she matches each piece with its place.
bool solve(Child& child, const std::string& step, const std::string& thumbnails,
           const std::vector<Point>& places) {
  // Pieces count from 1 and places from 0, so piece 3 goes to places[2]. A piece that is not armed
  // is passed over, and false means that this puzzle offers nothing now.
  for (int number = 1; number <= std::ssize(places); ++number) {
    const auto piece = child.armed(numbered(thumbnails, number));
    if (!piece) continue;
    child.step(step + numbered(" %d", number));
    child.hint() ? child.followHint() : child.carry({child.middle(*piece), places[number - 1]});
    return true;
  }
  return false;
}

void dressDoll(Child& child) {
  if (const auto done = child.sees("SettingRightBtn.png")) {
    child.step("the doll is dressed");
    return child.tap(child.middle(*done));
  }
  for (int category = 1; category <= 4; ++category) {
    const auto button = child.armed(numbered("DollPenalThumb_%d.png", category));
    // Item 0 does not count as dressed: DollMainItem_1_0.png leaves category 1 to be done, while
    // DollMainItem_1_3.png settles it.
    if (!button || child.sees(numbered("DollMainItem_%d_[1-5].png", category))) continue;
    if (child.activity()->hand().hint() && !child.hint()) return;  // the hand is about to show
    child.step(numbered("dress the doll %d", category));
    return child.hint() ? child.followHint() : child.tap(child.middle(*button));
  }
}

std::string stepInTheRoom(const Child& child) {
  if (child.armed("PlayRoomClock_1.png")) return "open the clock";
  if (child.armed("RoomPlayDoll.png")) return "open the doll";
  if (child.armed("PlayRoomShapeBoard.png")) return "open the shapes";
  // Counts the rings already stacked, so with two in place the step is "ring 3".
  return numbered("ring %d", 1 + static_cast<int>(child.all("PlayRoomRing_?_3.png").size()));
}

void play(Child& child) {
  if (child.armed("DollPenalThumb_*")) return dressDoll(child);
  // The chain stops at the first puzzle that acts, which keeps a call to one move.
  if (solve(child, "number", "ClockPopupPanelNumber_%d.png",
            {{474, 531}, {306, 378}, {142, 528}, {306, 683}}) ||
      solve(child, "hand", "ClockPopupPanelHand_%d.png", {{308, 454}, {369, 531}, {310, 581}}) ||
      solve(child, "shape", "SPPenalThumb_%d.png",
            {{330, 550}, {220, 684}, {448, 682}, {456, 428}, {219, 425}})) {
    return;
  }
  if (!child.hint()) return;
  child.step(stepInTheRoom(child));
  child.followHint();
}

const PlayThrough kPlayRoom("PayRoom", play);

}  // namespace
}  // namespace daycare
