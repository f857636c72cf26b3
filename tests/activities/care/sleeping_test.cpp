/*
 * Tests the sleeping activity: whole runs for four girls on each screen size, the rope with its
 * limits and its neighbours, the undisturbed night, and a cover that is dropped. The rope tests
 * work from the start of the activity with fixed points or the hand, while the later scenes are
 * reached through the player script.
 */
#include <gmock/gmock.h>

#include "support/play_through.h"

namespace daycare {
namespace {

constexpr Point kRopeHandle{179, 903};

TEST(Sleeping, TheHandHitsForEveryGirlOnEveryScreen) {
  for (const Size screen : kScreens) {
    for (int girl = 1; girl <= 4; ++girl) {
      Child child({.window = screen, .seed = 30U + girl, .girl = girl, .start = "SleepingVIew"});
      ASSERT_TRUE(playToTheEnd(child));
      EXPECT_FALSE(child.heard("Tool Entry & Exit 1.mp3")) << "something flew back; girl " << girl;
    }
  }
}

TEST(Sleeping, TheRopeClicksAfterAHundredUnitsDownwards) {
  Child child({.start = "SleepingVIew"});
  // Answers whether the light is on, by the darkness being gone. The pauses let the rope settle
  // before and after, so that one pull does not run into the next.
  const auto pull = [&](const std::vector<Point>& way) {
    child.wait(0.6);
    child.down(kRopeHandle);
    for (const Point offset : way) child.move(kRopeHandle + offset);
    child.up();
    child.wait(0.6);
    return !child.sees("BlackBgTT.png");
  };
  // Going up and sideways counts for nothing, and 99 downwards is one short; after both misses the
  // hint must still be there.
  EXPECT_FALSE(pull({{0, 150}, {200, 150}}));
  EXPECT_FALSE(pull({{0, -99}}));
  EXPECT_TRUE(child.hint());
  // Only the downward parts add up: 60, then back to the start, then 40 make the hundred, although
  // the finger is never more than 60 below the handle.
  EXPECT_TRUE(pull({{0, -60}, {0, 0}, {0, -40}}));
}

constexpr const char* kButtons[]{"SettingItem1.png", "More_AppBtn.png", "More_AppBtn_1.png"};

// The cord runs up behind the panel's buttons; the star that the finger pulls lies below them, both times.
TEST(Sleeping, TheRopeIsPulledByItsStarWhichLiesClearOfThePanel) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "SleepingVIew"});
    // The first round puts the light on. For the second, playUntil plays on until the rope is
    // armed to put it off again.
    for (const int tag : {kArmed, kArmedAgain}) {
      ASSERT_TRUE(
          playUntil(child, [&] { return child.armed("BedroomRopeStar.png", tag) && child.mayTouch(); }));
      const Rect star = child.sees("BedroomRopeStar.png")->box;
      EXPECT_TRUE(star.contains(child.hint().value().from)) << screen.width;
      EXPECT_FALSE(child.sees("SleppingVIewLight_Rop.png")->tag) << "the cord is not for touching";
      for (const char* button : kButtons) {
        EXPECT_FALSE(star.meets(child.sees(button).value().box)) << button << " at " << screen.width;
      }
      child.followHint();
    }
  }
}

// One touch does one thing: a pull that begins on a button over the cord presses that button alone.
TEST(Sleeping, APullThatBeginsOnAPanelButtonOnlyPressesTheButton) {
  for (const Size screen : kScreens) {
    for (const char* button : kButtons) {
      Child child({.window = screen, .start = "SleepingVIew"});
      child.wait(1.6);  // the panel takes no touch at first
      const Point at = child.middle(child.sees(button).value());
      child.down(at);
      // Eight moves of 20 are 160 units downwards, more than the rope needs, so the light would go
      // on if the rope took this touch as well.
      for (int step = 1; step <= 8; ++step) child.move(at - Point{0, 20.0 * step});
      child.up();
      child.wait(1.5);
      closeOverlay(child);
      EXPECT_FALSE(child.heard("sound_4.mp3")) << button << " at " << screen.width;
      EXPECT_FALSE(child.sees("SleppingVIewLight.png")) << button << " at " << screen.width;
      // Comparing the pointers is enough, as `button` is itself taken from kButtons. Only the
      // second button may ask for more apps.
      EXPECT_EQ(child.count(Trace::Kind::kJava, "moreApps"), button == kButtons[1] ? 1 : 0);
    }
  }
}

TEST(Sleeping, ARopeCaughtOnItsWayUpLeavesNoHintBehind) {
  Child child({.start = "SleepingVIew"});
  child.wait(0.6);
  child.tap(kRopeHandle);
  // There is no pause after the tap, so the rope is caught while it is still on its way back. The
  // pull of 120 is long enough to click, and a hint that was due after the tap must not turn up
  // later.
  child.down(kRopeHandle);
  child.move(kRopeHandle - Point{0, 120});
  child.up();
  child.wait(1);
  EXPECT_TRUE(child.sees("SleppingVIewLight.png"));
  EXPECT_FALSE(child.hint());
}

TEST(Sleeping, SheSleepsWithShutEyesWhileTheRadioPlaysUntilMorning) {
  // Several seeds, so that the light goes out during different reactions.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Child child({.seed = seed, .start = "SleepingVIew"});
    ASSERT_TRUE(playUntil(child, [&] { return child.heard("clock timer.mp3"); }));
    const double nightfall = child.time();
    // Any one of these breaks the night: her eyes are not shut, the radio shows no notes, or a
    // touch would be taken.
    const auto disturbed = [&] {
      return !child.sees("BabyEyeblink_1.png") || !child.sees("SleppingViewSoundPart_*") || child.mayTouch();
    };
    EXPECT_FALSE(child.waitUntil(disturbed, 18)) << seed;
    ASSERT_TRUE(child.waitUntil([&] { return child.hint().has_value(); }, 2));
    // 18.05 seconds of night and 1.2 until the hand shows make 19.25, which lies within the 18 + 2
    // seconds waited above.
    EXPECT_NEAR(child.time() - nightfall, 18.05 + 1.2, 0.05);

    ASSERT_TRUE(playToTheEnd(child));
    EXPECT_FALSE(child.sees("SleppingViewSoundPart_*"));
  }
}

TEST(Sleeping, ACoverLetGoTooEarlyLiesOnTheBedAgain) {
  Child child({.start = "SleepingVIew"});
  // The clock marks nightfall, so the cover that is awaited next is the one that lies on the bed
  // by then.
  ASSERT_TRUE(playUntil(child, [&] { return child.heard("clock timer.mp3"); }));
  ASSERT_TRUE(playUntil(child, [&] { return child.armed("SleppingViewBadChader.png").has_value(); }));
  // By the corner that is next to the arrow.
  child.down({170, 250});
  // Two units each way beside the arrow must not count as taking the cover off; the next move
  // carries it to where it does not belong.
  child.move({172, 252});
  child.move({500, 800});
  child.up();
  child.wait(0.6);
  const auto covers = child.all("SleppingViewBadChader.png");
  // A second one would be a copy left over from the carrying.
  ASSERT_EQ(covers.size(), 1U);
  EXPECT_LT(distance(covers[0].box.centre(), {312, 360}), 1);
  EXPECT_TRUE(child.hint());
}

}  // namespace
}  // namespace daycare
