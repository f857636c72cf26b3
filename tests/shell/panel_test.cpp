/*
 * Exercises the settings panel, the quit dialog and the ways out of an activity, with a StandIn as
 * the running activity. One fixture enters activity 6 for the tests, and its aliases only give
 * them separate suite names. The tests watch what reaches the activity through its touches count,
 * whether a dialog is open through IsQuitBool, and what a left scene leaves behind through the
 * director's scene count and the sound lists.
 */
#include "engine/scroll_view.h"
#include "shell/activity_order.h"
#include "shell_game.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kGearWidth = 96;

class InActivity : public testing::Test {
 protected:
  // As feeding does with its cooking scenes.
  void pushSubScene() {
    director().pushScene([] { return std::make_unique<StandIn>(99); });
    game.wait(1.6);
  }

  // In gear widths from the gear.
  float placeOf(const char* button) const {
    return (game.find(button).value().x - game.find(kGear)->x) / kGearWidth;
  }

  // The order of these members matters: activity is made from game, and panel from activity. Both
  // references serve only while that scene lives.
  ShellGame game{{.start = "NewLevelScreen"}};
  StandIn& activity = game.enter(6);
  SettingPanel& panel = activity.panel;
};

using Panel = InActivity;
using QuitDialogs = InActivity;
using Leaving = InActivity;

TEST_F(Panel, GearFoldsTheRowOutAndBackAndIgnoresASecondQuickTap) {
  game.tapOn(kGear, 0.5);
  game.tapOn(kGear, 1);
  EXPECT_TRUE(panel.isOpen());
  EXPECT_NEAR(placeOf(kHome), 1.15, 0.01);
  EXPECT_NEAR(placeOf("More_AppBtn.png"), 2.3, 0.01);
  EXPECT_NEAR(placeOf(kPicker), 3.45, 0.01);
  EXPECT_FALSE(game.find(kNext));

  game.tapOn(kGear, 1.1);
  EXPECT_FALSE(game.find(kHome));
  EXPECT_NEAR(placeOf(kPicker), 2.3, 0.01);
  // The panel lets touches through: the three taps on the gear reached the activity as well.
  EXPECT_EQ(activity.touches, 3);
}

TEST_F(Panel, HiddenItTakesNeitherTapNorKeyAndShowingLeavesNextToTheGear) {
  game.complete();
  // Read before the panel is hidden, so that the tap lands where Next was.
  const Point next = *game.find(kNext);
  panel.HideSettingPanel();
  game.tap(next);
  game.back();
  game.wait(1);
  EXPECT_FALSE(app().state.IsQuitBool);
  ASSERT_EQ(game.activityId(), 6);

  panel.ShowSettingPanel();
  EXPECT_FALSE(game.find(kNext));
  game.tapOn(kGear, 1.1);
  game.tapOn(kGear, 1.1);
  EXPECT_NEAR(placeOf(kNext), 4.6, 0.01);
}

TEST_F(Panel, CompletionWhileTheRowFoldsBackStillOffersNext) {
  game.tapOn(kGear, 1.1);
  // Half a second catches the row midway in its fold.
  game.tapOn(kGear, 0.5);
  game.complete();
  EXPECT_NEAR(placeOf(kNext), 4.6, 0.01);
}

TEST_F(Panel, AButtonTappedWhileItRollsStillReachesItsPlace) {
  panel.OpenSettingPanel();
  game.wait(0.05);
  game.tapOn("More_AppBtn.png", 1);
  EXPECT_EQ(game.count(Kind::kJava, "moreApps"), 1);
  EXPECT_NEAR(placeOf("More_AppBtn.png"), 2.3, 0.01);
}

TEST_F(Panel, TheBackKeyCannotOpenTheDialogOnceNextIsPressed) {
  game.complete();
  game.tapOn(kNext);
  game.back();
  EXPECT_FALSE(app().state.IsQuitBool);
  game.wait(0.5);
  EXPECT_EQ(game.scene(), "NewLodingScreen");
}

TEST_F(Panel, PraisesAtMostOnceInFourSeconds) {
  const std::size_t before = game.texts(Kind::kSound).size();
  for (int call = 0; call < 9; ++call) {
    // The calls come at 0, 1.05, 2.1 and so on up to 8.4 seconds. Those at 0, 4.2 and 8.4 are
    // heard, which makes three.
    panel.play_vocal();
    game.wait(1.05);
  }
  EXPECT_EQ(game.texts(Kind::kSound).size(), before + 3);
}

TEST_F(QuitDialogs, CoverThePanelAndKeepEveryTouchFromTheActivityUntilClosed) {
  // A large list, raised by its global z, lies in the activity: a drag that got past the dialog
  // would move its offset.
  auto& list = activity.add<ScrollView>(ScrollView::Direction::kVertical, Size{640, 1136}, Point{});
  list.setGlobalZ(5);
  const Point picker = *game.find(kPicker);
  game.openQuitDialog();
  game.back();
  EXPECT_EQ(game.shown("ExitPopup"), 1);
  const auto drawn = game.sprites();
  // Sprites come in drawing order, so the picker's earlier place means that it lies beneath the
  // dialog's background.
  EXPECT_LT(std::ranges::find(drawn, kPicker, &Driver::SpriteInfo::file),
            std::ranges::find(drawn, "LodingScreenBg.png", &Driver::SpriteInfo::file));

  game.tap(picker);
  game.drag({320, 700}, {320, 900});
  EXPECT_EQ(list.offset(), 0);
  game.tapOn(kStay, 0.5);
  EXPECT_EQ(activity.touches, 0);
  EXPECT_FALSE(app().state.IsQuitBool);

  game.tap({140, 125});  // where the strip was
  game.wait(2);
  ASSERT_EQ(game.activityId(), 6);
  EXPECT_EQ(activity.touches, 1);
  game.openQuitDialog();
  EXPECT_TRUE(app().state.IsQuitBool);
}

TEST_F(QuitDialogs, AStripTapThenQuitStartsTheActivityAlone) {
  game.openQuitDialog();
  game.tapOn(thumbnailOf(1));
  game.tapOn(kQuit, 1);
  EXPECT_EQ(game.activityId(), 1);
  // The fixture's entry into activity 6 logs no start, so the single entry shows that the quit tap
  // added nothing.
  EXPECT_THAT(game.texts(Kind::kEvent), ElementsAre("level_start_PlayRoom_Tindravel"));
}

TEST_F(QuitDialogs, QuitThenAStripTapCountsNoStart) {
  game.openQuitDialog();
  game.tapOn(kQuit);
  game.tapOn(thumbnailOf(1), 1);
  EXPECT_EQ(game.scene(), "NewLevelScreen");
  EXPECT_EQ(LevelValue(1), 0);
}

TEST_F(QuitDialogs, ASubSceneThatEndsUnderOneLeavesTheActivityAwake) {
  pushSubScene();
  game.openQuitDialog();
  // The dialog goes with the popped scene and no button is pressed, so the flag has to fall on
  // this way out too.
  director().popScene();
  game.tick();
  EXPECT_EQ(game.activityId(), 6);
  EXPECT_FALSE(app().state.IsQuitBool);
}

TEST_F(Leaving, ClosingThePickerResumesTheActivityAndItsEffects) {
  game.tapOn(kPicker, 0.5);
  EXPECT_THAT(game.sound().loopingEffects(), IsEmpty());
  game.tapOn(kClosePicker, 0.3);
  // Comparing addresses shows that this is the same scene resumed, not a new activity 6.
  EXPECT_EQ(director().scene(), &activity);
  EXPECT_THAT(game.sound().loopingEffects(), ElementsAre("Shower.mp3"));
}

TEST_F(Leaving, EveryWayOutOfASubSceneDropsTheSceneBeneathAndItsLoops) {
  // A newly started activity has one loop of its own, the list has none. Paused effects are
  // checked too, since a dropped scene could leave its loop paused instead of stopped.
  const auto expectAlone = [this](std::size_t ownLoops) {
    EXPECT_EQ(director().sceneCount(), 1U);
    EXPECT_EQ(game.sound().loopingEffects().size(), ownLoops);
    EXPECT_THAT(game.sound().pausedEffects(), IsEmpty());
  };
  pushSubScene();
  game.tapOn(kPicker, 1.5);
  game.tapOn(thumbnailOf(1), 1);
  expectAlone(1);

  pushSubScene();
  game.openQuitDialog();
  game.tapOn(thumbnailOf(2), 1);
  expectAlone(1);

  pushSubScene();
  game.openQuitDialog();
  game.tapOn(kQuit, 1);
  expectAlone(0);
}

TEST_F(Leaving, ASubSceneThatPopsInTheTickOfItsLeavingDoesNotEndTheGame) {
  pushSubScene();
  ReplaceView();
  // Two scenes are up and both requests fall in one tick: if each took a scene away, none would be
  // left.
  director().popScene();
  game.tick();
  EXPECT_EQ(game.activityId(), 6);
}

}  // namespace
}  // namespace daycare
