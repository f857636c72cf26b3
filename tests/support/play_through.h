#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "support/child.h"

namespace daycare {

inline constexpr std::array<Size, 3> kScreens{{{640, 1136}, {1080, 2340}, {1536, 2048}}};

// Where a play goes one of several ways, as the game draws them (a dish, a design): their names, and the way
// that the play that has just ended took. The tour plays such an activity again until it has shown each.
struct PlayWays {
  std::vector<std::string> all;
  std::string (*taken)(const Child&) = nullptr;
};

// How an activity is finished by touches alone. A file that defines one at namespace scope registers it; the
// tests of tests/game and the tour then pick it up.
struct PlayThrough {
  // One look at the screen and at most one move. It keeps no memory, so it can take over from any state. It
  // is called again and again while touches are taken, in the activity and in any sub-scene pushed over it.
  using Move = void (*)(Child&);

  PlayThrough(std::string scene, Move move, PlayWays ways = {});

  static const std::vector<const PlayThrough*>& all();
  static const PlayThrough* of(const std::string& scene);

  std::string scene;
  Move move;
  PlayWays ways;
};

// Something that the hand points at while it has this tag, and the name of that step.
struct Hinted {
  const char* file;
  int tag;
  const char* step;
};
// The first of them that is armed, if any.
const Hinted* armedAmong(const Child& child, std::span<const Hinted> things);

// Plays the running activity until `done` holds; false if that does not come in ten minutes of game time.
// An open quit dialog or picker is closed first.
bool playUntil(Child& child, const std::function<bool()>& done);
// ...until the fanfare sounds once more.
bool playToTheEnd(Child& child);

// Taps the close button of the quit dialog or the picker, if one is open, and answers whether one was.
bool closeOverlay(Child& child);

}  // namespace daycare
