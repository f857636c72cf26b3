/*
 * Plays the three games of the hub "MiniGameView": fitting a robot together, joining things to
 * their colours, and folding and painting a paper figure. The backdrop on screen decides which
 * helper makes the next move, and without one play() opens the armed item that the hand shows.
 * Progress is read from tags and armed pictures on each call, so nothing is carried over between
 * moves.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

constexpr const char* kFoldArrow = "Dyper_Animation_Arrow.png";

std::string nameOf(const Child::SpriteInfo& sprite) { return sprite.file.substr(0, sprite.file.rfind('.')); }

void fitPart(Child& child) {
  for (int part = 1; part <= 7; ++part) {
    const auto thumbnail = child.armed(numbered("RobbatSPPenalThumb_%d.png", part));
    // A thumbnail that is still moving is passed over, because the place read from it would be out
    // of date when the finger comes down.
    if (!thumbnail || thumbnail->node->hasActions()) continue;
    child.step(numbered("robot part %d", part));
    // The hand comes a moment after the arm, and does not come back after a miss.
    if (part == 1 && child.waitUntil([&] { return child.hint().has_value(); }, 0.6))
      return child.followHint();
    const auto slot = child.sees(numbered("RobbatPart_%d_2.png", part));
    return child.carry({child.middle(*thumbnail), child.middle(slot.value())});
  }
}

void drawLine(Child& child) {
  for (int pair = 1; pair <= 3; ++pair) {
    const auto thing = child.sees(numbered("ColorMatchImages_*_%d.png", pair)).value();
    const auto blob = child.sees(numbered("ColorMatchColor_*_%d.png", pair)).value();
    if (thing.tag == kDone) continue;
    child.step(numbered("colour %d", pair));
    // The second pair is drawn from the thing to its colour and the others the opposite way, so
    // both directions get used.
    const bool fromThing = pair == 2;
    return child.carry({child.middle(fromThing ? thing : blob), child.middle(fromThing ? blob : thing)});
  }
}

// Watches the arrow until it jumps back, then swipes from where it starts to where its point got.
void followFoldArrow(Child& child) {
  const auto arrowPlace = [&] { return child.sees(kFoldArrow).value().box.centre(); };
  Point end;
  Point start = arrowPlace();
  // Leaves the loop on the first tick in which the arrow moves 20 units or more. By then end is
  // its last place before the jump and start its first place after it.
  do {
    end = start;
    child.tick();
    start = arrowPlace();
  } while (distance(start, end) < 20);
  const double toPoint = 0.4 * child.sees(kFoldArrow)->node->size().height;
  // The places are the arrow's centres, so the swipe is lengthened by the part from the centre to
  // the point. From {0, 0} to {0, 100} with a height of 50, it ends at {0, 120}. The jump of at
  // least 20 keeps the divisor above zero.
  child.carry({start, end + (end - start) * (toPoint / distance(start, end))});
}

void craft(Child& child) {
  if (child.armed("CraftMiniGameBrush.png") && child.hint()) {
    child.step("paint");
    return child.rubAt(child.hint()->from, child.hint()->to);
  }
  // Between two folds no arrow shows, and the move is left to a later call.
  if (!child.sees(kFoldArrow)) return;
  child.step("fold " + nameOf(child.sees("PaperCraftIm_*").value()));
  child.hint() ? child.followHint() : followFoldArrow(child);
}

void play(Child& child) {
  // The backdrops come before the hub's items, so an open game takes precedence.
  if (child.sees("RobbatMatchBg.png")) return fitPart(child);
  if (child.sees("ColorMatchBgBoard.png")) return drawLine(child);
  if (child.sees("CraftMiniGameBG.png")) return craft(child);
  if (const auto item = child.armed("MiniGame*"); item && child.hint()) {
    child.step("open " + nameOf(*item));
    child.followHint();
  }
}

// The paper figure that she made, as the hub shows it.
std::string design(const Child& child) {
  // Empty until a figure has been made.
  const auto made = child.sees("MiniGamePaperCraft_?.png");
  return made ? made->file : "";
}

const PlayThrough kMiniGames("MiniGameView", play,
                             {{"MiniGamePaperCraft_1.png", "MiniGamePaperCraft_2.png",
                               "MiniGamePaperCraft_3.png", "MiniGamePaperCraft_4.png"},
                              design});

}  // namespace
}  // namespace daycare
