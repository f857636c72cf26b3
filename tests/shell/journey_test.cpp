/*
 * Plays whole sessions through the shell, with StandIn scenes as the activities, and compares the
 * log of scenes, events and calls with what the path should leave. Journey takes one path in three
 * window sizes, SecondLaunch runs two games over one data folder, and RandomTouches wanders about
 * before it walks back to the list. An activity is finished by complete(), and the director's
 * scene count shows whether a scene was left beneath another.
 */
#include "bridge/analytics_relay.h"
#include "engine/store.h"
#include "shell_game.h"

namespace daycare {
namespace {

using testing::ElementsAre;

// atHome runs two seconds after the home screen opens, before Play is tapped. The helper has to
// return void because it uses ASSERT macros.
void goFromLaunchToList(
    ShellGame& game, const std::function<void()>& atHome = [] {}) {
  ASSERT_TRUE(game.waitUntil([&] { return game.scene() == "MainScreen"; }, 30));
  EXPECT_NEAR(game.time(), 22.5, 0.02);
  game.wait(2);
  atHome();
  game.tapOn("MainScreenPlayBtn.png", 3.5);
  game.tapOn("MainScreenGirl_3_1.png", 3);
  ASSERT_EQ(game.scene(), "NewLevelScreen");
}

void finishAndWaitForNext(ShellGame& game) {
  game.complete();
  // The wait covers the loading scene's 12.1 seconds and leaves about two for the next activity to
  // settle.
  game.tapOn(kNext, 14.2);
}

class Journey : public testing::TestWithParam<Size> {};

TEST_P(Journey, LeadsFromFirstLaunchThroughEveryScreen) {
  ShellGame game({.window = GetParam()});
  goFromLaunchToList(game);
  EXPECT_EQ(app().state.GirlSelected, 3);
  const AnalyticsRelay relay = relayTexts();
  EXPECT_EQ(relay.FireBaseIdString, "CharacterSelected_Ada");
  EXPECT_EQ(relay.FireBaseNameString, "CharacterSelected");
  EXPECT_EQ(relay.FireBaseTypeString, "CharacterSelectedId");

  game.tapOn(thumbnailOf(4), 2.1);
  EXPECT_EQ(game.activityId(), 4);
  game.tapOn(kPicker, 1.5);
  game.tapOn(thumbnailOf(2), 2.1);
  EXPECT_EQ(game.activityId(), 2);
  game.tapOn(kGear, 1);
  game.tapOn(kHome, 1);
  game.tapOn(kQuit, 2);
  game.tapOn(thumbnailOf(2), 2.1);
  finishAndWaitForNext(game);
  EXPECT_EQ(game.activityId(), 3);
  EXPECT_TRUE(app().state.LeftByNextButton);
  game.complete();
  game.tapOn(kNext, 2);
  // The loading scene is cut short from its strip: 5 starts in place of 4, so position 4 keeps the
  // single play it got from the list.
  game.tapOn(thumbnailOf(5), 2.1);
  game.openQuitDialog();
  game.tapOn(thumbnailOf(1), 1);
  EXPECT_EQ(game.activityId(), 1);
  EXPECT_FALSE(app().state.IsQuitBool);

  EXPECT_THAT(game.texts(Kind::kScene),
              ElementsAre("lodingScreenStart", "MainScreen", "CharcterSelection", "NewLevelScreen", "StandIn",
                          "PlayareaPopupLevel", "StandIn", "NewLevelScreen", "StandIn", "NewLodingScreen",
                          "StandIn", "NewLodingScreen", "StandIn", "StandIn"));
  EXPECT_THAT(game.texts(Kind::kEvent),
              ElementsAre("level_start_MainScreen", "level_start_PottyTraining_Tindravel",
                          "level_start_FoodMaking_Tindravel", "level_exit_FoodMaking_Tindravel",
                          "level_start_FoodMaking_Tindravel", "level_complete_FoodMaking_Tindravel",
                          "level_start_Birthday_Tindravel", "level_complete_Birthday_Tindravel",
                          "level_start_Bathing_Tindravel", "level_start_PlayRoom_Tindravel"));
  EXPECT_EQ(game.count(Kind::kScreen, "MainScreen_Screen"), 1);
  EXPECT_EQ(game.count(Kind::kScreen, "FoodMaking_Tindravel_Screen"), 4);
  EXPECT_THAT(game.texts(Kind::kJava), ElementsAre("Show_Level_call", "Show_Level_call", "FireBaseStutus"));

  const Store& store = director().store();
  // Position 2 was started from the picker and again from the list, hence its two plays. Only 2
  // and 3 were completed, so only they are marked as done.
  for (int position = 1; const int plays : {1, 2, 1, 1, 1, 0}) {
    EXPECT_EQ(store.getInt(numbered("LevelPlay%d", position)), plays) << position;
    EXPECT_EQ(store.getBool(numbered("IsViewDone_%d", position)), position == 2 || position == 3) << position;
    ++position;
  }
  // The picker opens on top of an activity, so a second scene here would be one that was never
  // dropped.
  EXPECT_EQ(director().sceneCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Screens, Journey,
                         testing::Values(Size{640, 1136}, Size{1080, 2340}, Size{1536, 2048}),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // as in 1080x2340.
                           return numbered("%dx%d", info.param.width, info.param.height);
                         });

TEST(SecondLaunch, KeepsCountsAndTheSoundSwitchAndAsksForAReview) {
  const DataFolder data;
  {
    // The block ends the first game before the second one opens the same folder.
    ShellGame game({.data = data.path()});
    goFromLaunchToList(game, [&] { game.tapOn("SoundBtn_1.png", 1); });
    game.tapOn(thumbnailOf(1), 2.1);
  }
  ShellGame game({.data = data.path()});
  goFromLaunchToList(game, [&] { EXPECT_TRUE(game.find("SoundBtn_2.png")); });
  EXPECT_EQ(game.sound().music(), "BabyBGMusic.mp3");
  EXPECT_EQ(game.sound().musicVolume(), 0);
  EXPECT_EQ(game.sound().effectsVolume(), 0);
  // Activity 1 was played in the first launch, so its thumbnail is the one without the tag.
  EXPECT_EQ(game.shown("NewTag"), game.shown("LS_Levels") - 1);

  game.tapOn(thumbnailOf(1), 2.1);
  EXPECT_EQ(director().store().getInt("LevelPlay1"), 2);
  game.complete();
  game.tapOn(kNext);
  game.waitUntil([&] { return game.scene() == "NewLodingScreen"; }, 1);
  // Both times below count from here: the review call comes at 7.2 seconds and the next activity
  // at 12.1.
  const double opened = game.time();
  game.waitUntil([&] { return game.count(Kind::kJava, "Review_Popup") > 0; }, 20);
  EXPECT_NEAR(game.time() - opened, 7.2, 0.02);
  game.waitUntil([&] { return game.activityId() == 2; }, 20);
  EXPECT_NEAR(game.time() - opened, 12.1, 0.02);
  EXPECT_EQ(game.count(Kind::kJava, "Review_Popup"), 1);
}

// Fingers go everywhere, on every screen; wherever they leave her, the way back to the list is open.
TEST(RandomTouches, NeverLeaveTheChildStuckInTheShell) {
  // Fixed seeds make a failure repeatable, and the trace names the seed.
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    ShellGame game({.start = "NewLevelScreen"});
    Random fingers(seed);
    for (int move = 0; move < 400; ++move) {
      const std::vector<Driver::SpriteInfo> seen = game.sprites();
      const Point at = seen[fingers.between(0, static_cast<int>(seen.size()) - 1)].box.centre();
      // One move in ten is the back key, one a drag, and the other eight are taps on the centre of
      // a drawn sprite. The waits of less than 0.6 seconds let some of them fall in the middle of
      // a scene change.
      switch (fingers.between(0, 9)) {
        case 0: game.back(); break;
        case 1: game.drag(at, {fingers.around(320, 320), fingers.around(568, 568)}, 0.1); break;
        default: game.tap(at);
      }
      game.wait(fingers.fraction() * 0.6);
      if (game.activityId() != 0 && fingers.between(0, 19) == 0) game.complete();
    }

    // Fifteen seconds outlast a loading scene. The steps below keep the order of the way back,
    // since one can lead into the next: home opens character selection, and a closed picker
    // uncovers an activity that must then be quit.
    game.wait(15);
    if (game.scene() == "MainScreen") game.tapOn("MainScreenPlayBtn.png", 4);
    if (game.scene() == "CharcterSelection") game.tapOn("MainScreenGirl_1_1.png", 3);
    if (game.scene() == "PlayareaPopupLevel") game.tapOn(kClosePicker, 2);
    if (game.activityId() != 0) {
      game.openQuitDialog();
      game.tapOn(kQuit, 2);
    }
    ASSERT_EQ(game.scene(), "NewLevelScreen");
    EXPECT_EQ(director().sceneCount(), 1U);
    EXPECT_FALSE(app().state.IsQuitBool);
    EXPECT_FALSE(game.sound().effectsPaused());
  }
}

}  // namespace
}  // namespace daycare
