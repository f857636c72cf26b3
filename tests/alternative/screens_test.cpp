// The splash, the paged list and the older loading scene.
#include <gmock/gmock.h>

#include "alternative/older_loading_scene.h"
#include "app/scenes.h"
#include "bridge/analytics_relay.h"
#include "engine/store.h"
#include "kit/dish_wishes.h"
#include "shell/activity_order.h"
#include "support/play_through.h"

namespace daycare {
namespace {

using Kind = Trace::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// The scene's name changes this long after a fade to it begins, so leavesAt takes it off the
// clock.
constexpr double kHalfFade = 0.25;

// Waits for another scene, and answers when the fade to it began.
double leavesAt(Child& child) {
  // The name is copied because the wait compares against the scene that was there first. The
  // result of the wait is not looked at: if no other scene comes, the time returned is the moment
  // of giving up less a quarter second, and the caller's EXPECT_NEAR fails on it.
  const std::string scene = child.scene();
  child.waitUntil([&] { return child.scene() != scene; }, 20);
  return child.time() - kHalfFade;
}

void tapOn(Child& child, const std::string& file, double thenWait = 0) {
  // The value() throws when the picture is not in sight, so a tap on something missing fails the
  // test instead of landing nowhere.
  child.tap(child.middle(child.sees(file).value()));
  child.wait(thenWait);
}

bool viewDone(int id) { return director().store().getBool(numbered("IsViewDone_%d", id)); }

TEST(Splash, KeepsItsTimelineUnderAnyFingerAndReachesTheHomeScreen) {
  Child child({.start = "SplashScreen"});
  child.wait(1.8);
  EXPECT_TRUE(child.sees("ZorvaneLogo1.png"));
  // The drag and the back key both come in the middle of the splash. If either skipped or
  // restarted a step, the times expected below would shift.
  child.drag({320, 740}, {100, 100}, 0.5);
  child.back();
  EXPECT_TRUE(child.sees("ZorvaneLogo.png"));
  ASSERT_TRUE(child.waitUntil([&] { return child.sees("ZorvaneProgress_Back.png").has_value(); }, 3));
  EXPECT_NEAR(child.time(), 3.75, 0.05);
  // The name changes near 9.5, and 9.5 - 0.25 gives the start of the fade.
  EXPECT_NEAR(leavesAt(child), 9.25, 0.05);
  EXPECT_EQ(child.scene(), "MainScreen");
  EXPECT_THAT(child.texts(Kind::kMissing), IsEmpty());
}

// --- The paged list.

constexpr const char* kNextPage = "LevelScreenNextBtn.png";
constexpr const char* kPreviousPage = "LevelScreenPrvBtn.png";

// Page 1 has its circle at x = 100 and page 7 at x = 550.
Point circle(int page) { return {25 + 75 * page, 260}; }

// Each page holds two thumbnails, so page 3 must show 5 and 6, in that order. ElementsAre allows
// no others, which also fails a page that has not quite left. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void expectPage(const Child& child, int page) {
  std::vector<std::string> files;
  for (const auto& thumbnail : child.all("LevelThumb_*")) files.push_back(thumbnail.file);
  EXPECT_THAT(files, ElementsAre(numbered("LevelThumb_%d.png", 2 * page - 1),
                                 numbered("LevelThumb_%d.png", 2 * page)));
  const auto marked = child.all("LevelCircleSelction.png");
  ASSERT_EQ(marked.size(), 1U);
  EXPECT_LT(distance(marked[0].box.centre(), circle(page)), 1);
}

TEST(PagedList, TheArrowsGoRoundBothWaysOnEveryScreen) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "LevelScreen"});
    // The list takes no page taps until its pages have come in, so the tests that turn pages wait
    // this long first.
    child.wait(2.3);
    // The list opens on page 1. Six presses lead to page 7, and the seventh wraps round to 1, from
    // where the other arrow must wrap back to 7.
    for (const int page : {2, 3, 4, 5, 6, 7, 1}) {
      tapOn(child, kNextPage, 1.3);
      expectPage(child, page);
    }
    for (const int page : {7, 6}) {
      tapOn(child, kPreviousPage, 1.3);
      expectPage(child, page);
    }
    EXPECT_THAT(child.texts(Kind::kMissing), IsEmpty());
  }
}

TEST(PagedList, MovingPagesAndTheCurrentCircleTakeNoTaps) {
  Child child({.start = "LevelScreen"});
  // These two taps land while the first page is still moving in, the later one on the circle of
  // the page already shown. A tap that was taken would sound, so silence shows that all three were
  // passed over.
  child.tap({330, 860});
  child.tap(circle(3));
  child.wait(2.3);
  child.tap(circle(1));
  EXPECT_THAT(child.texts(Kind::kSound), IsEmpty());

  // The long way round outlasts the button's lock.
  tapOn(child, kPreviousPage, 1.05);
  // This press comes while the page is still on its way from 1 to 7. Had it been taken, the list
  // would stand on page 6.
  tapOn(child, kPreviousPage, 1.5);
  expectPage(child, 7);
}

TEST(PagedList, TheCornerButtonsAndTheBackKeyWorkDuringTheIntro) {
  for (const bool byKey : {false, true}) {
    Child child({.start = "LevelScreen"});
    // Both corner buttons are pressed within the first second and a half, before the 2.3 that the
    // other tests wait for the pages.
    tapOn(child, "LevelScreenMoreApp.png", 0.7);
    EXPECT_EQ(child.count(Kind::kJava, "moreApps"), 1);
    tapOn(child, "MainScreenYouTubeBtn.png", 0.7);
    EXPECT_EQ(child.count(Kind::kSound, "ButtonTap.mp3"), 2);
    byKey ? child.back() : tapOn(child, "SettingItem2.png");
    child.wait(1);
    EXPECT_EQ(child.scene(), "CharcterSelection");
  }
}

TEST(PagedList, ForgetsADishThatWasLeftReady) {
  Child child({.start = "MainScreen"});
  // The wishes outlive the scene that changed them, so the list has to clear this flag itself as
  // it opens.
  wishes().EtingDone = true;
  director().replaceScene(sceneNamed("LevelScreen").create);
  child.tick();
  EXPECT_FALSE(wishes().EtingDone);
}

struct Start {
  // The id also gives the thumbnail's number, the key in the store and, by (id + 1) / 2, the page:
  // 5 is on page 3, and 14 on page 7.
  int id;
  const char* scene;
  const char* relayName;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter. Without it the
// raw bytes would be printed, pointers included.
void PrintTo(const Start& start, std::ostream* out) { *out << start.scene; }

class PagedListStarts : public testing::TestWithParam<Start> {};

TEST_P(PagedListStarts, TheActivityWithItsRelayEvent) {
  const auto [id, scene, relayName] = GetParam();
  Child child({.start = "LevelScreen"});
  // Set beforehand, so that finding it cleared after the tap shows that starting an activity
  // forgets its earlier finish.
  setViewDone(id, true);
  child.wait(2.3);
  child.tap(circle((id + 1) / 2));
  child.wait(1.1);
  const double tappedAt = child.time();
  tapOn(child, numbered("LevelThumb_%d.png", id));
  // A second tap straight after the first must change nothing: the relay still gets one event, and
  // the scene leaves at the time set by the first tap.
  tapOn(child, "LevelThumb_*");

  EXPECT_NEAR(leavesAt(child) - tappedAt, 0.9, 0.06);
  EXPECT_EQ(child.scene(), scene);
  EXPECT_FALSE(viewDone(id));
  EXPECT_EQ(child.count(Kind::kJava, "FireBaseStutus"), 1);
  EXPECT_THAT(relayTexts(), testing::FieldsAre(numbered("LevelId%d", id), relayName, "LavelStart"));
}

// The spellings are compared letter by letter with the scene names and relay events of the game,
// so a tidied spelling here fails the test.
constexpr Start kStarts[]{
    {1, "PayRoom", "level_start_PlayRoom"},
    {2, "MakingFoodView", "level_start_FoodMaking"},
    {3, "BirthdayCakeView", "level_start_Birthday"},
    {4, "PottyView", "level_start_PottyTraining"},
    {5, "BathView", "level_start_Bathing"},
    {6, "DressupView", "level_start_DressUp"},
    {7, "SleepingVIew", "level_start_Sleeping"},
    {8, "ParkView", "level_start_Park"},
    {9, "MiniGameView", "level_start_MiniGames"},
    {10, "KidsParty", "level_start_KidsParty"},
    {11, "MusicalView", "level_start_MusicTime"},
    {12, "RoomCleaning", "level_start_RoomCleen&Decoration"},
    {13, "MiniGameView1", "level_start_CraftPuzzles"},
    {14, "PianoView", "level_start_MiniPiano"},
};

// The scene names become the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, PagedListStarts, testing::ValuesIn(kStarts),
                         [](const auto& info) { return info.param.scene; });

// --- The older loading scene.

struct Arrival {
  // A test names only the fields that differ from these, so loading({}) is an unfinished activity
  // 4.
  int activity = 4;
  bool finished = false;
  bool byNextButton = false;
  bool laterLaunch = false;
};

// Every activity is an empty scene here, with the activity's id for its tag.
Child::Options loading(Arrival arrival) {
  ActivityTable activities;
  for (int id = 1; id <= Total_Level; ++id) {
    // The id is captured by value because the function is called long after the loop has ended.
    activities[id] = [id] {
      auto scene = std::make_unique<Scene>();
      scene->setTag(id);
      return scene;
    };
  }
  // The state is set when the Child asks for its scene, since no Child exists yet while these
  // options are put together.
  const auto open = [arrival] {
    app().state.which_phase = arrival.activity;
    app().state.LeftByNextButton = arrival.byNextButton;
    app().state.RateUsManage = arrival.laterLaunch;
    setViewDone(arrival.activity, arrival.finished);
    return LodingScreen::createScene();
  };
  return {.scene = open, .activities = activities};
}

TEST(OlderLoading, LeadsToThisActivityTheNextOrTheList) {
  struct Case {
    Arrival arrival;
    double seconds;
    int activity;  // 0 for the list
    bool nextStillPending;
  };
  // An unfinished activity is loaded again and leaves the next button's flag as it was. A finished
  // one leads on by that button, 4 to 5 and 14 round to 1, and without the button it leads to the
  // list after a longer stay.
  for (const Case& expected : {Case{{4, false, false}, 3, 4, false}, Case{{4, false, true}, 3, 4, true},
                               Case{{4, true, true}, 3.3, 5, false}, Case{{14, true, true}, 3.3, 1, false},
                               Case{{4, true, false}, 10.3, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "to " << expected.activity << " after " << expected.seconds);
    Child child(loading(expected.arrival));
    // Activity 9 takes no part in these cases. Its mark shows whether the finished activities were
    // forgotten, which may happen only on the way from 14 round to 1.
    setViewDone(9, true);
    EXPECT_NEAR(leavesAt(child), expected.seconds, 0.05);
    EXPECT_EQ(director().scene()->tag(), expected.activity);
    EXPECT_EQ(child.scene() == "NewLevelScreen", expected.activity == 0);
    EXPECT_EQ(app().state.LeftByNextButton, expected.nextStillPending);
    EXPECT_EQ(viewDone(9), expected.activity != 1) << "only a new round forgets what was finished";
    EXPECT_EQ(child.count(Kind::kJava, "Review_Popup"), 0);
    EXPECT_THAT(child.texts(Kind::kMissing), IsEmpty());
  }
}

TEST(OlderLoading, OpenedByNameItHasAnActivityToLoad) {
  Child child({.start = "LodingScreen"});
  child.wait(4);
  EXPECT_EQ(child.scene(), "PayRoom");
}

TEST(OlderLoading, StaysWhenThereIsNoSuchActivity) {
  // These are the ids just outside 1 to 14. The wait of 5 is well past the 3 after which an
  // unfinished activity would have been opened.
  for (const int activity : {0, 15}) {
    Child child(loading({.activity = activity}));
    child.wait(5);
    EXPECT_EQ(child.scene(), "LodingScreen");
  }
}

TEST(OlderLoading, AsksForAReviewOnceAtHalfWayFromTheSecondLaunchOn) {
  // A finished activity without the next button stays 10.3 seconds, so the request is due between
  // 4.9 and 5.2. The last look, at 10.2, comes just before the scene leaves.
  Child child(loading({.finished = true, .laterLaunch = true}));
  child.wait(4.9);
  EXPECT_EQ(child.count(Kind::kJava, "Review_Popup"), 0);
  child.wait(0.3);
  EXPECT_EQ(child.count(Kind::kJava, "Review_Popup"), 1);
  child.wait(5);
  EXPECT_EQ(child.count(Kind::kJava, "Review_Popup"), 1);
}

TEST(OlderLoading, ASecondPressOnMoreGamesIsNotReceived) {
  Child child(loading({}));
  tapOn(child, "LevelScreenMoreApp.png", 0.5);
  tapOn(child, "LevelScreenMoreApp.png", 1);
  EXPECT_EQ(child.count(Kind::kJava, "moreApps"), 1);
}

TEST(OlderLoading, WaitsUnderThePopupAndGoesOnOnceAfterEitherButton) {
  for (const bool rates : {true, false}) {
    Child child(loading({.finished = true, .byNextButton = true}));
    // The cast to a reference throws if another scene is showing, so the popup cannot be opened on
    // the wrong one.
    dynamic_cast<LodingScreen&>(*director().scene()).RatePopupOpen();
    // Without the popup the scene would have left after 3.3.
    child.wait(5);
    ASSERT_EQ(child.scene(), "LodingScreen");
    EXPECT_TRUE(app().state.isPlayAreaPopupOpen);
    tapOn(child, "LevelScreenMoreApp.png", 1);
    EXPECT_EQ(child.count(Kind::kJava, "moreApps"), 0);

    const double answeredAt = child.time();
    tapOn(child, rates ? "RatePopupBtn.png" : "RatePopupBtn1.png");
    // This second press hits the rating button while the popup is closing. It must neither start a
    // second departure nor, after the other button, count as a rating.
    tapOn(child, "RatePopupBtn.png");
    // The usual 3.3 of a finished activity run in full from 0.5 after the answer, and the time
    // spent under the popup does not count towards them.
    EXPECT_NEAR(leavesAt(child) - answeredAt, 0.5 + 3.3, 0.06);
    child.wait(1);
    EXPECT_EQ(director().scene()->tag(), 5);
    EXPECT_EQ(director().store().getBool("IsRivewDone"), rates);
    EXPECT_FALSE(app().state.isPlayAreaPopupOpen);
    EXPECT_THAT(child.texts(Kind::kMissing), IsEmpty());
  }
}

}  // namespace
}  // namespace daycare
