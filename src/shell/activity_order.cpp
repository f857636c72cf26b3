/*
 * Translates between list positions and activity ids, and keeps the play counts that decide what
 * is offered first. The remote configuration fills FireLevelValue, which maps a position to an id;
 * the id then picks the scene factory and the analytics name. Choosing a position records it in
 * which_phase and counts it, and ReplaceView() and logActivity() afterwards work from which_phase,
 * so the choice has to come first.
 */
#include "shell/activity_order.h"

#include <algorithm>
#include <numeric>

#include "bridge/analytics.h"
#include "engine/names.h"
#include "engine/store.h"
#include "shell/music.h"

namespace daycare {
namespace {

// The analytics name of each ActivityId; 0 stands for the home screen.
constexpr std::array<const char*, Total_Level + 1> Level_Name{
    "MainScreen",
    "PlayRoom_Tindravel",
    "FoodMaking_Tindravel",
    "Birthday_Tindravel",
    "PottyTraining_Tindravel",
    "Bathing_Tindravel",
    "DressUp_Tindravel",
    "Sleeping_Tindravel",
    "Park_Tindravel",
    "MiniGames_Tindravel",
    "KidsParty_Tindravel",
    "MusicTime_Tindravel",
    "RoomCleen&Decoration_Tindravel",
    "CraftPuzzles_Tindravel",
    "MiniPiano_Tindravel",
};

// The count belongs to the place in the list, not to the activity that stands there.
std::string playCountKey(int position) { return numbered("LevelPlay%d", position); }

const char* eventPrefix(Moment moment) {
  switch (moment) {
    case Moment::kStart: return "level_start_";
    case Moment::kComplete: return "level_complete_";
    case Moment::kExit: return "level_exit_";
  }
  return "";
}

// A start of "Park_Tindravel" logs the screen "Park_Tindravel_Screen" and the event
// "level_start_Park_Tindravel".
void log(Moment moment, const std::string& name) {
  logScreenView(name + "_Screen");
  logEvent(eventPrefix(moment) + name);
}

// A position without an activity maps to id 0, so hasActivity() relies on entry 0 of the table
// holding no factory.
const SceneFactory& factoryAt(int position) { return app().activities[app().state.FireLevelValue[position]]; }

}  // namespace

void readActivityOrder() {
  FIR_CONFIG config;
  config.Firebase_Init();
  auto& FireLevelValue = app().state.FireLevelValue;
  // Clearing first leaves 0 at each position that the new order does not fill.
  FireLevelValue = {};
  for (int id = 1; id <= Total_Level; ++id) {
    // Position 0 means that the activity is not listed. If two ids claim one position, the higher
    // id wins, as it is written last.
    if (const int position = config.Show_Lvl_Thumb[id]; position != 0) FireLevelValue[position] = id;
  }
}

void arriveThroughHomeScreen(int girl, int activityId) {
  PlayState& state = app().state;
  readActivityOrder();
  state.GirlSelected = girl;
  // Id 0 matches entry 0, which readActivityOrder() leaves at 0, so "none" gives position 0 just
  // as an unlisted id does.
  const auto found = std::ranges::find(state.FireLevelValue, activityId);
  state.which_phase =
      found != state.FireLevelValue.end() ? static_cast<int>(found - state.FireLevelValue.begin()) : 0;
  LoadBgMusic();
}

bool hasActivity(int position) { return factoryAt(position) != nullptr; }

int LevelValue(int position) { return director().store().getInt(playCountKey(position)); }

std::array<int, Total_Level> LeastPlayedFirst() {
  std::array<int, Total_Level> positions{};
  std::iota(positions.begin(), positions.end(), 1);
  // The counts are read from the store during the sort; stability is what keeps equal counts in
  // list order.
  std::ranges::stable_sort(positions, {}, LevelValue);
  return positions;
}

void chooseActivity(int position) {
  app().state.which_phase = position;
  director().store().setInt(playCountKey(position), LevelValue(position) + 1);
  director().store().flush();
}

bool chooseNextActivity() {
  int position = app().state.which_phase;
  // At most one full round, with the current position tried last, so the loop ends even when no
  // position has an activity.
  for (int tried = 0; tried < Total_Level; ++tried) {
    if (position == Total_Level) {  // a new round begins
      for (int each = 1; each <= Total_Level; ++each) setViewDone(each, false);
    }
    // Goes to the next position and from the last back to 1; from 0, the home screen, it also
    // gives 1.
    position = position % Total_Level + 1;
    if (!hasActivity(position)) continue;
    chooseActivity(position);
    return true;
  }
  return false;
}

void ReplaceView() {
  // Without a factory at the position the running scene simply stays.
  if (const SceneFactory& activity = factoryAt(app().state.which_phase))
    director().replaceAllScenes(activity);
}

void setViewDone(int number, bool done) {
  director().store().setBool(numbered("IsViewDone_%d", number), done);
  director().store().flush();
}

void logActivity(Moment moment) {
  log(moment, Level_Name[app().state.FireLevelValue[app().state.which_phase]]);
}

void logHomeScreen() { log(Moment::kStart, Level_Name[0]); }

}  // namespace daycare
