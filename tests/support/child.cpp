/*
 * Turns what is on the screen into points of the design area, and such points into touches. The
 * looking methods read sprites, hand, arrow and trace afresh at each call. The acting methods put
 * the finger down, send moves while the game still holds a gesture, and lift it. The current step
 * labels both the pictures and the misses, so it has to be named before the move that it
 * describes.
 */
#include "support/child.h"

#include <fnmatch.h>

#include <cmath>
#include <utility>

namespace daycare {
namespace {

constexpr double kUnitsPerTick = 15;  // an ordinary finger
// Waits of 11 more ticks each time come to every tick of the bob in turn.
constexpr int kHesitationStep = 11;
// Ends a rub whose spot never runs out and whose gesture the game never ends.
constexpr int kLongestRub = 3000;

Point inDesignArea(const Node& node, Point inParent) {
  return node.parent()->toWorld(inParent) - layerOffset();
}

// Rubbing at a fixed spot would otherwise send the same point again and again; this swings it two
// units from move to move.
Point tremble(int move) { return {move % 2 == 0 ? 1 : -1, 0}; }

}  // namespace

std::vector<Driver::SpriteInfo> Child::all(const std::string& file, std::optional<int> tag) const {
  std::vector<SpriteInfo> found = sprites();
  std::erase_if(found, [&](const SpriteInfo& sprite) {
    return (tag && sprite.tag != *tag) || fnmatch(file.c_str(), sprite.file.c_str(), 0) != 0;
  });
  return found;
}

std::optional<Driver::SpriteInfo> Child::sees(const std::string& file, std::optional<int> tag) const {
  // The sprites come back to front, so the last match is the frontmost.
  const std::vector<SpriteInfo> found = all(file, tag);
  if (found.empty()) return std::nullopt;
  return found.back();
}

Point Child::middle(const SpriteInfo& sprite) const {
  // Clipped to the screen first: a box from -40 to 60 on a screen that begins at 0 is touched at
  // 30, not at 10.
  return sprite.box.intersection({layerOffset() * -1, director().visibleSize()}).centre();
}

ActivityScene* Child::activity() const { return dynamic_cast<ActivityScene*>(director().scene()); }

bool Child::mayTouch() const {
  return activity() != nullptr && activity()->takesTouches() && !director().changingScene();
}

bool Child::heard(const std::string& sound) const {
  // Read from the newest entry back, so that a sound from before the latest start is not reached.
  for (auto line = trace().rbegin(); line != trace().rend(); ++line) {
    if (line->kind == Trace::Kind::kSound && line->text == sound) return true;
    if (line->kind == Trace::Kind::kEvent && line->text.starts_with("level_start_")) break;
  }
  return false;
}

std::optional<HintHand::Hint> Child::hint() const {
  if (activity() == nullptr) return std::nullopt;
  const HintHand& hand = activity()->hand();
  if (!hand.visible() || !hand.hint()) return std::nullopt;
  return HintHand::Hint{inDesignArea(hand, hand.hint()->from), inDesignArea(hand, hand.hint()->to),
                        hand.hint()->mode};
}

std::optional<Point> Child::arrow() const {
  if (activity() == nullptr || !activity()->arrow().visible()) return std::nullopt;
  return inDesignArea(activity()->arrow(), activity()->arrow().target());
}

bool Child::holding() const { return activity() != nullptr && activity()->gestures().underWay(); }

void Child::travel(Point from, Point to) {
  // 100 units make 7 moves, with the picture at the 4th; the last move lands exactly on the end.
  // No distance makes no move.
  const int moves = static_cast<int>(std::ceil(distance(from, to) / kUnitsPerTick));
  for (int i = 1; i <= moves && holding(); ++i) {
    move(from + (to - from) * (static_cast<double>(i) / moves));
    if (i == (moves + 1) / 2) lookOnceInHand();
  }
}

void Child::letGo() {
  ActivityScene* scene = activity();
  const int returns = scene != nullptr ? scene->drag().returns() : 0;
  up();
  // Lifting the finger can change the scene, so the old pointer is compared before it is used
  // again.
  if (scene != nullptr && scene == activity() && scene->drag().returns() > returns) misses_.push_back(step_);
}

void Child::followHint() {
  const HintHand::Hint shown = hint().value();
  switch (shown.mode) {
    case HintHand::Mode::kTap: tap(shown.from); break;
    case HintHand::Mode::kSlide: carry({shown.from, shown.to}); break;
    case HintHand::Mode::kRub:
      rubWhile(shown.from, [&, moves = 0]() mutable {
        // The share runs 0.9, 0.8 and so on to 0 at the 10th move, then back to 1 at the 20th.
        return shown.from + (shown.to - shown.from) * (std::abs(++moves % 20 - 10) / 10.0);
      });
      break;
  }
}

void Child::carry(const std::vector<Point>& way) {
  down(way.front());
  for (std::size_t i = 1; i < way.size(); ++i) travel(way[i - 1], way[i]);
  letGo();
}

void Child::carryTo(Point from, const std::function<std::optional<Point>()>& where) {
  down(from);
  // Asked only after the finger is down, since the target may appear only once the thing is held.
  if (const auto target = where()) travel(from, *target);
  letGo();
}

void Child::carryToArrow(Point from, Point tip) {
  carryTo(from, [&]() -> std::optional<Point> {
    if (const auto target = arrow()) return *target - tip;
    return std::nullopt;
  });
}

void Child::rubWhile(Point from, const std::function<std::optional<Point>()>& where) {
  down(from);
  for (int moves = 0; moves < kLongestRub && holding(); ++moves) {
    const std::optional<Point> spot = where();
    if (!spot) break;
    move(*spot + tremble(moves));
    if (moves == 60) lookOnceInHand();
  }
  up();
}

void Child::rubAt(Point from, Point spot) {
  rubWhile(from, [spot] { return spot; });
}

// Gives 0, 11, 22, 33, 44, then 1 (55 less 54) sixtieths of a second. As 11 and 54 share no
// factor, all 54 waits come before one repeats.
double Child::hesitation() { return (hesitations_++ * kHesitationStep % kBobTicks) / 60.0; }

void Child::step(const std::string& name) {
  // Naming the same step again does nothing, so a move may name it at every call.
  if (std::exchange(step_, name) == name) return;
  seenInHand_ = false;
  look(name);
}

void Child::lookOnceInHand() {
  if (!std::exchange(seenInHand_, true)) look(step_ + ", under way");
}

void Child::look(const std::string& name) const {
  if (onLook) onLook(name);
}

}  // namespace daycare
