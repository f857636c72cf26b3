/*
 * Solves the three puzzles behind the hub "MiniGameView1", one move per call. The armed piece
 * tells which puzzle is open; with none armed, play() follows the hand to the next item in the
 * hub. Each helper prefers the hand while it shows and otherwise finds the target from the
 * pictures on screen.
 */
#include "kit/markers.h"
#include "support/play_through.h"

namespace daycare {
namespace {

void matchLetter(Child& child, const Child::SpriteInfo& letter) {
  const std::size_t left = child.all("MGABCAlphaHint_*").size();
  child.step(left > 1 ? "match letters" : "the last letter");
  if (child.hint()) return child.followHint();
  // The hand shows the first letter once all four lie in the tray.
  if (left == 4) return;
  // A letter and its slot share everything from the first underscore on, so that ending is put
  // behind the slot's stem.
  const auto slot = child.sees("MGABCAlphaHint" + letter.file.substr(letter.file.find('_')));
  child.carry({child.middle(letter), child.middle(slot.value())});
}

void sortToy(Child& child, const Child::SpriteInfo& toy) {
  // A sorted toy changes to a picture ending in _1.png. There are ten, so a count of 9 means that
  // this is the last.
  const std::size_t sorted = child.all("MGSmallBigGameToy?_?_1.png").size();
  child.step(sorted < 5 ? "sort toys" : sorted < 9 ? "sort more toys" : "the last toy");
  child.hint() ? child.followHint() : child.carryToArrow(child.middle(toy));
}

// After the first piece there is no hand. The place is where the grey guide appears.
void placePiece(Child& child, const Child::SpriteInfo& thumbnail) {
  const std::size_t placed = child.all("MGPuzzleMainPices_*").size();
  child.step(placed < 6 ? "jigsaw" : placed < 11 ? "half the jigsaw" : "the last piece");
  if (child.hint()) return child.followHint();
  // The target cannot be known before the piece is lifted, so the callback answers nothing until a
  // grey guide turns up.
  child.carryTo(child.middle(thumbnail), [&]() -> std::optional<Point> {
    for (const auto& piece : child.all("MGPuzzleGuidePieces_*")) {
      if (piece.node->tint() != DropGuide::kGrey) continue;
      if (placed == 6) child.look("the guide");
      return child.middle(piece);
    }
    return std::nullopt;
  });
}

void play(Child& child) {
  if (const auto letter = child.armed("MGABCAlphaSmall_*")) return matchLetter(child, *letter);
  if (const auto toy = child.armed("MGSmallBigGameToy*")) return sortToy(child, *toy);
  if (const auto thumbnail = child.armed("MGPuzzleThumbPices_*")) return placePiece(child, *thumbnail);
  if (const auto item = child.armed("MGMiniGame*"); item && child.hint()) {
    // Cuts at the first underscore or dot, so the jigsaw's step has the same name whichever photo
    // the hub shows.
    child.step("open " + item->file.substr(0, item->file.find_first_of("_.")));
    child.followHint();
  }
}

const PlayThrough kCraftPuzzles("MiniGameView1", play);

}  // namespace
}  // namespace daycare
