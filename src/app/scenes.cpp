/*
 * Holds the one list of scenes and answers the two ways of looking in it. sceneNamed finds an
 * entry by its class name, and activityTable picks out the factories that have an activity id.
 * Both read allScenes, so a new line there is enough to make a scene known to them.
 */
#include "app/scenes.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "activities/care/bath.h"
#include "activities/care/potty.h"
#include "activities/care/sleeping.h"
#include "activities/dress/birthday.h"
#include "activities/dress/dress_up.h"
#include "activities/dress/kids_party.h"
#include "activities/food/feeding.h"
#include "activities/food/sandwich_making.h"
#include "activities/food/stove_cooking.h"
#include "activities/outdoor/park.h"
#include "activities/outdoor/room_cleaning.h"
#include "activities/play/craft_puzzles.h"
#include "activities/play/mini_games.h"
#include "activities/play/mini_piano.h"
#include "activities/play/music_time.h"
#include "activities/play/play_room.h"
#include "alternative/older_loading_scene.h"
#include "alternative/paged_list.h"
#include "alternative/second_park/second_park.h"
#include "alternative/splash_screen.h"
#include "shell/activity_list.h"
#include "shell/activity_picker.h"
#include "shell/character_selection.h"
#include "shell/first_loading_scene.h"
#include "shell/home_screen.h"
#include "shell/loading_scene.h"

namespace daycare {
namespace {

// A screen that belongs to the current activity has none when a tool opens it directly: this one stands in.
SceneFactory withActivityChosen(int position, SceneFactory create) {
  // The closure owns its position and factory, because it outlives this call. The phase is looked
  // at when the scene is created, not when the list is built, and is replaced only if it is 0:
  // ParkView1 opened directly gets 8, but an activity already chosen stays.
  return [position, create = std::move(create)] {
    if (app().state.which_phase == 0) app().state.which_phase = position;
    return create();
  };
}

}  // namespace

const std::vector<SceneEntry>& allScenes() {
  // Built on the first call and then kept for the whole run, so references to its entries stay
  // valid. A sub-scene such as ShupView has id 0 and names in its last braces the activity beneath
  // it, here 2, with a factory that waits for kPorridge.
  static const std::vector<SceneEntry> kScenes{
      // The shell.
      {"NewLevelScreen", 0, NewLevelScreen::createScene},
      {"PlayareaPopupLevel", 0, PlayareaPopupLevel::createScene, {4, PottyView::createScene}},
      {"CharcterSelection", 0, CharcterSelection::createScene},
      {"lodingScreenStart", 0, lodingScreenStart::createScene},
      {"MainScreen", 0, MainScreen::createScene},
      {"NewLodingScreen", 0, NewLodingScreen::createScene},

      // The activities and their sub-scenes.
      {"PayRoom", 1, PayRoom::createScene},
      {"MakingFoodView", 2, MakingFoodView::createScene},
      {"ShupView", 0, ShupView::createScene, {2, MakingFoodView::waitingFor(kPorridge)}},
      {"SendwichMakingView", 0, SendwichMakingView::createScene, {2, MakingFoodView::waitingFor(kSandwich)}},
      {"BirthdayCakeView", 3, BirthdayCakeView::createScene},
      {"PottyView", 4, PottyView::createScene},
      {"BathView", 5, BathView::createScene},
      {"DressupView", 6, DressupView::createScene},
      {"SleepingVIew", 7, SleepingVIew::createScene},
      {"ParkView", 8, ParkView::createScene},
      {"MiniGameView", 9, MiniGameView::createScene},
      {"KidsParty", 10, KidsParty::createScene},
      {"MusicalView", 11, MusicalView::createScene},
      {"RoomCleaning", 12, RoomCleaning::createScene},
      {"MiniGameView1", 13, MiniGameView1::createScene},
      {"PianoView", 14, PianoView::createScene},

      // Screens that no path of the game opens.
      {"SplashScreen", 0, SplashScreen::createScene},
      {"LevelScreen", 0, LevelScreen::createScene},
      {"LodingScreen", 0, withActivityChosen(1, LodingScreen::createScene)},
      {"ParkView1", 0, withActivityChosen(8, ParkView1::createScene)},
  };
  return kScenes;
}

const SceneEntry& sceneNamed(std::string_view name) {
  for (const SceneEntry& entry : allScenes()) {
    if (entry.name == name) return entry;
  }
  // Reached only when no name matched exactly. The message lists the known names, each after a
  // space, so that a mistyped one can be put right at once.
  std::string known;
  for (const SceneEntry& entry : allScenes()) known.append(" ").append(entry.name);
  throw std::invalid_argument("there is no scene '" + std::string(name) + "'; the scenes are:" + known);
}

ActivityTable activityTable() {
  ActivityTable table;
  for (const SceneEntry& entry : allScenes()) {
    // Id 0 marks a scene that is no activity, and skipping it keeps slot 0 as it was. The ids 1 to
    // 14 each occur once in the list; if two entries shared one, the later would silently replace
    // the earlier.
    if (entry.activityId != 0) table.at(entry.activityId) = entry.create;
  }
  return table;
}

}  // namespace daycare
