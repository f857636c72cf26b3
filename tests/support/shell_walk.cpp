/*
 * Runs two tables of stops, with the activity played to its fanfare between them. Each stop relies
 * on the screen that the one before it left, so their order and waits belong together.
 */
#include "support/shell_walk.h"

#include <algorithm>
#include <span>
#include <utility>

#include "support/play_through.h"

namespace daycare {
namespace {

// The scene is the one expected after the tap and the wait, and the name is given to the step at
// that point.
struct Stop {
  const char* tap;  // nothing to tap: she only waits
  double wait;
  const char* scene;
  const char* name;
};

constexpr Stop kIntoActivity[] = {
    {nullptr, 12, "lodingScreenStart", "first loading"},
    {nullptr, 12.6, "MainScreen", "home"},
    {"MainScreenPlayBtn.png", 3.2, "CharcterSelection", "character selection"},
    {"MainScreenGirl_2_1.png", 0.8, "CharcterSelection", "chosen"},
    {nullptr, 2.2, "NewLevelScreen", "list"},
    {"LS_Levels_4.png", 0.3, "NewLevelScreen", "thumbnail tapped"},
    {nullptr, 2, "PottyView", "panel"},
    {"More_AppBtn_1.png", 1.5, "PlayareaPopupLevel", "picker"},
    {"SettingItem5.png", 1.2, "PottyView", "picker closed"},
    {"SettingItem1.png", 1.1, "PottyView", "panel open"},
    {"SettingItem2.png", 1.5, "PottyView", "quit dialog"},
};

constexpr Stop kOutOfActivity[] = {
    {nullptr, 1.2, "PottyView", "complete"},
    {"SettingItem5.png", 7, "NewLodingScreen", "loading"},
};

bool follow(Child& child, std::span<const Stop> stops) {
  // Stops are taken in order, and the first that fails ends the walk.
  return std::ranges::all_of(stops, [&child](const Stop& stop) {
    if (stop.tap != nullptr) {
      const auto button = child.sees(stop.tap);
      if (!button) return false;
      child.tap(child.middle(*button));
    }
    child.wait(stop.wait);
    // Named before the scene is compared, so that a stop that ends in the wrong scene is still the
    // current step.
    child.step(stop.name);
    return child.scene() == stop.scene;
  });
}

// The activity has a tour of its own.
bool playUnwatched(Child& child) {
  // With no listener the play takes no pictures; it is put back whether or not the play finished.
  auto onLook = std::exchange(child.onLook, {});
  const bool finished = playToTheEnd(child);
  child.onLook = std::move(onLook);
  return finished;
}

}  // namespace

bool walkThroughShell(Child& child) {
  return follow(child, kIntoActivity) && playUnwatched(child) && follow(child, kOutOfActivity);
}

}  // namespace daycare
