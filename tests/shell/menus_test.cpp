/*
 * Opens the shell's menu scenes, mostly straight through the start option, touches them and reads
 * the result from the current scene, the stored values and the log behind texts() and count(). The
 * waits are part of the tests: a button refuses a second tap for a moment, a list needs time to
 * slide in, and some checks fall inside such a span on purpose.
 */
#include "engine/store.h"
#include "shell_game.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FirstLoading, AnyKeyEndsTheAppAndDoesNotCountAsALaunch) {
  ShellGame game({});
  // Five seconds fall well inside the first loading, which takes 22.5.
  game.wait(5);
  game.back();
  EXPECT_TRUE(director().ended());
  EXPECT_FALSE(director().store().getBool("FirstTimeRateUs"));
}

TEST(FirstLoading, StartsTheMusicThatTheHomeScreenKeeps) {
  ShellGame game({});
  game.wait(25);
  // After 25 seconds the home screen is up, so a single entry means that it did not start the
  // music anew.
  EXPECT_THAT(game.texts(Kind::kMusic), ElementsAre("BabyBGMusic.mp3"));
  EXPECT_EQ(game.sound().musicVolume(), 0.5);
}

TEST(Home, SoundButtonTakesOneOfTwoQuickTapsAndItsSilenceOutlastsTheBackground) {
  ShellGame game({.start = "MainScreen"});
  game.wait(2);
  const auto volumes = [&] { return std::pair(game.sound().musicVolume(), game.sound().effectsVolume()); };
  game.tapOn("SoundBtn_1.png", 0.3);
  // This tap comes 0.3 seconds after the first and is ignored, so the silence stays; the next one,
  // half a second later, counts.
  game.tapOn("SoundBtn_2.png", 0.5);
  game.background();
  game.foreground();
  EXPECT_EQ(volumes(), std::pair(0.0, 0.0));

  game.tapOn("SoundBtn_2.png");
  EXPECT_EQ(volumes(), std::pair(0.5, 0.5));
  game.background();
  EXPECT_EQ(volumes(), std::pair(0.0, 0.0));
  game.foreground();
  // The button brings the effects back at 0.5, the return to the foreground at 1.0.
  EXPECT_EQ(volumes(), std::pair(0.5, 1.0));
}

TEST(Menus, EachButtonLeadsWhereItSays) {
  constexpr const char* kVideo = "MainScreenYouTubeBtn.png";
  constexpr const char* kPresent = "QuitBtn_3.png";
  const struct {
    const char* screen;
    const char* button;
    Kind kind;
    const char* outcome;
  } kButtons[] = {
      {"MainScreen", "RateUsBtn.png", Kind::kUrl, "https://store.example"},
      {"MainScreen", kVideo, Kind::kUrl, "https://video.example"},
      {"MainScreen", "MainScreenSharBnt.png", Kind::kJava, "callShare"},
      {"MainScreen", "More_AppBtn.png", Kind::kJava, "moreApps"},
      {"CharcterSelection", "LevelHomeBtn.png", Kind::kScene, "MainScreen"},
      {"CharcterSelection", "LevelScreenMoreApp.png", Kind::kJava, "moreApps"},
      {"CharcterSelection", kVideo, Kind::kUrl, "https://video.example"},
      {"NewLevelScreen", kHome, Kind::kScene, "CharcterSelection"},
      {"NewLevelScreen", kPresent, Kind::kJava, "moreApps"},
      {"NewLevelScreen", kVideo, Kind::kUrl, "https://video.example"},
      {"PlayareaPopupLevel", kPresent, Kind::kJava, "moreApps"},
      {"NewLodingScreen", kPresent, Kind::kJava, "moreApps"},
      {"NewLodingScreen", kVideo, Kind::kUrl, "https://video.example"},
  };
  const DataFolder data("store_link = 'https://store.example'\nvideo_link = 'https://video.example'\n");
  for (const auto& [screen, button, kind, outcome] : kButtons) {
    // A fresh game for each row starts with an empty log. The second tap, 0.1 seconds after the
    // first, must not add another entry.
    ShellGame game({.data = data.path(), .start = screen});
    game.wait(2.1);
    game.tapOn(button, 0.1);
    game.tapOn(button, 1);
    EXPECT_EQ(game.count(kind, outcome), 1) << button << " in " << screen;
  }
}

TEST(Menus, OnlyCharacterSelectionTakesTheBackKey) {
  for (const std::string screen :
       {"MainScreen", "CharcterSelection", "NewLevelScreen", "PlayareaPopupLevel", "NewLodingScreen"}) {
    ShellGame game({.start = screen});
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), screen == "CharcterSelection" ? "MainScreen" : screen);
  }
}

TEST(CharacterSelection, TheFirstChoiceStands) {
  ShellGame game({.start = "CharcterSelection"});
  game.wait(3);
  game.tapOn("MainScreenGirl_4_1.png");
  game.tapOn("MainScreenGirl_2_1.png");
  // Without a choice the back key leads home from here; once a girl is chosen it must do nothing.
  game.back();
  game.wait(2);
  EXPECT_EQ(app().state.GirlSelected, 4);
  EXPECT_EQ(game.count(Kind::kJava, "FireBaseStutus"), 1);
  EXPECT_EQ(game.scene(), "NewLevelScreen");
}

TEST(List, ATapMayTrembleButADragStartsNothing) {
  // A slip of 9 units is still a tap and starts activity 3; at 10 it is a drag, and the id stays
  // 0.
  for (const auto& [way, started] : {std::pair{9, 3}, {10, 0}}) {
    ShellGame game({.start = "NewLevelScreen"});
    game.wait(1.5);
    const Point middle = *game.find(thumbnailOf(3));
    game.drag(middle, middle + Point(way, 0), 0.1);
    game.wait(0.55);
    EXPECT_EQ(game.activityId(), started);
  }
}

TEST(List, TheKnobFollowsTheListAndScrollsItToTheLastActivity) {
  ShellGame game({.start = "NewLevelScreen"});
  game.wait(0.2);
  // The list is still on its way in: the knob stands low at 218 and climbs to 678 by the time the
  // list has settled.
  EXPECT_NEAR(game.find(kKnob)->y, 218, 0.1);
  game.wait(1.3);
  EXPECT_NEAR(game.find(kKnob)->y, 678, 0.1);

  game.drag(*game.find(kKnob), {440, 219}, 1);
  game.wait(0.5);
  EXPECT_THAT(game.texts(Kind::kEvent), IsEmpty());
  game.tapOn(thumbnailOf(14), 0.55);
  EXPECT_EQ(game.activityId(), 14);
}

TEST(List, StillScrollsAfterTheBackgroundHasTakenAFingerFromTheKnob) {
  ShellGame game({.start = "NewLevelScreen"});
  game.wait(1.5);
  // This finger goes down and is never lifted. Were the knob to hold on to it, the drag below
  // could not move the list.
  game.down(*game.find(kKnob));
  game.background();
  game.foreground();
  game.drag({320, 100}, {320, 800});
  EXPECT_FALSE(game.find(thumbnailOf(1)));
  EXPECT_LT(game.find(kKnob)->y, 600);
}

TEST(PickerAndStrip, OfferTheLeastPlayedFirst) {
  ShellGame game({.start = "NewLevelScreen"});
  for (int position = 1; position <= Total_Level; ++position) {
    // Positions 1 to 4 get these counts and the rest get 5. Sorted, that gives 2 and 3 at zero,
    // then 4, then 1, then the others, with ties in list order.
    constexpr int kFirstCounts[] = {3, 0, 0, 1};
    director().store().setInt(numbered("LevelPlay%d", position),
                              position <= 4 ? kFirstCounts[position - 1] : 5);
  }
  game.enter(1);
  game.tapOn(kPicker, 1.5);
  EXPECT_THAT(game.thumbnails(), ElementsAre(2, 3, 4, 1, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(game.shown("NewTag"), 2);
  game.tapOn(kClosePicker, 2);
  game.openQuitDialog();
  // The strip shows the first three of the picker's order.
  EXPECT_THAT(game.thumbnails(), ElementsAre(2, 3, 4));
}

TEST(Picker, OpenedDirectlyItClosesOntoAnActivity) {
  ShellGame game({.start = "PlayareaPopupLevel"});
  game.tapOn(kClosePicker, 1);
  // No activity lies beneath a picker opened this way, so closing it has to start one.
  EXPECT_THAT(game.texts(Kind::kScene), ElementsAre("PlayareaPopupLevel", "PottyView"));
}

TEST(Picker, TakesNoTapOnAThumbnailThatItsFrameHides) {
  ShellGame game({.start = "PlayareaPopupLevel"});
  game.wait(1.5);
  // The tap takes the thumbnail's x but a y of 110, where the frame lies over it.
  game.tap({game.find(thumbnailOf(11))->x, 110});
  game.wait(1);
  EXPECT_EQ(game.scene(), "PlayareaPopupLevel");
}

}  // namespace
}  // namespace daycare
