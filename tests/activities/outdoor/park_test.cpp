/*
 * Drives the park activity through a simulated child and measures what she gets: the order of the
 * rides, their length, their sounds and the state of the progress bar. Each test starts its own
 * Child in "ParkView", lets the registered play-through bring her to the moment in question, and
 * from there touches, waits and reads the clock and the sound trace by itself. The picture of the
 * bar's background is the sign that a ride is open.
 */
#include <gmock/gmock.h>

#include <set>

#include "kit/activity_progress_bar.h"
#include "support/play_through.h"

namespace daycare {
namespace {

constexpr Point kWish{256, 787};
constexpr Point kOnEveryRide{340, 420};

struct RideFacts {
  const char* picture;
  const char* sound;
  int turns;
  double turnSeconds;
};

// A ride should last turns times turnSeconds: 6 x 3.2 = 19.2 s, 6 x 2.4 = 14.4 s and 5 x 5 = 25 s.
constexpr RideFacts kRides[]{{"SawAnim_*", "SeeShowSoundEffect.mp3", 6, 3.2},
                             {"ZulaAnimation_*", "ZullaSoundEffect.mp3", 6, 2.4},
                             {"ParkHorse_With_Baby_*", "HourseSoundEffect.mp3", 5, 5}};

bool riding(const Child& child) { return child.sees("LodingPrgressBack.png").has_value(); }

// The picture alone would not do, because the wish before the ride bears it too. mayTouch() comes
// last so that the timing begins when a touch can count.
bool playUntilOn(Child& child, const RideFacts& ride) {
  return playUntil(child, [&] { return riding(child) && child.armed(ride.picture) && child.mayTouch(); });
}

// Needs the bar on screen, since the result of sees() is used unchecked. The cast to a reference
// throws if the node is of another type.
double barPercent(const Child& child) {
  return dynamic_cast<const ProgressBar&>(*child.sees("LodingPrgressUp.png")->node).percent();
}

TEST(Park, EachRideComesOnceWithItsTurnsInAnOrderThatVaries) {
  std::set<std::string> firstRides;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Child child({.seed = seed, .start = "ParkView"});
    ASSERT_TRUE(playUntil(child, [&] { return riding(child); }));
    for (const RideFacts& ride : kRides) {
      if (child.sees(ride.picture)) firstRides.insert(ride.picture);
    }
    ASSERT_TRUE(playToTheEnd(child));
    for (const RideFacts& ride : kRides) EXPECT_EQ(child.count(Trace::Kind::kSound, ride.sound), ride.turns);
    // Time enough for a fourth wish to show its hand, if one were to come.
    child.wait(3);
    EXPECT_FALSE(child.hint());
  }
  // One seed may give any order, so the six together must open with at least two different rides.
  EXPECT_GT(firstRides.size(), 1U);
}

// She taps again the moment a turn ends, while the bar is still on its way.
TEST(Park, DrummingOnARideNeitherHurriesItNorLeavesTheBarShort) {
  for (const RideFacts& ride : kRides) {
    SCOPED_TRACE(ride.picture);
    Child child({.start = "ParkView"});
    ASSERT_TRUE(playUntilOn(child, ride));
    const double start = child.time();
    const int chimes = child.count(Trace::Kind::kSound, "sound_4.mp3");
    // The chime marks the end of the ride. The cap of 60 s, well over the longest ride's 25 s,
    // ends the loop if it never sounds.
    while (child.count(Trace::Kind::kSound, "sound_4.mp3") == chimes && child.time() < start + 60) {
      child.down(kOnEveryRide);
      child.up();
    }
    EXPECT_NEAR(child.time() - start, ride.turns * ride.turnSeconds, 0.3);
    child.wait(1);
    EXPECT_NEAR(barPercent(child), 100, 0.01);
  }
}

TEST(Park, ThePanelsButtonsLeaveTheBarClear) {
  for (const Size size : {Size{640, 1136}, Size{1080, 2340}, Size{1536, 2048}}) {
    Child child({.window = size, .start = "ParkView"});
    ASSERT_TRUE(playUntilOn(child, kRides[0]));
    const Rect bar = child.sees("LodingPrgressBack.png")->box;
    // Heights grow upwards, so the bar's lower edge must be at or above the button's upper edge,
    // and its own upper edge within the design.
    EXPECT_GE(bar.bottom(), child.sees("SettingItem1.png").value().box.top());
    EXPECT_LE(bar.top(), fromTop(0, kDesignSize.height).y);
  }
}

TEST(Park, TheNextWishComesInASmallerBubbleAfterTheRideHasClosed) {
  Child child({.start = "ParkView"});
  const auto bubbleScale = [&] { return child.sees("FoodMakingThinking_Popup.png")->node->scaleX(); };
  ASSERT_TRUE(child.waitUntil([&] { return child.hint().has_value(); }, 1.4));
  EXPECT_FLOAT_EQ(bubbleScale(), 1.2F);
  child.tap(kWish);
  for (int taps = 0; taps < 3000 && !child.heard("sound_4.mp3"); ++taps) {
    child.down(kOnEveryRide);
    child.up();
  }
  const double lastTurnEnded = child.time();
  ASSERT_TRUE(child.waitUntil([&] { return child.hint().has_value(); }, 6));
  // The hand is what the test can see, so its delay is added: 4.4 + 0.7 = 5.1 s, inside the 6 s
  // allowed above.
  EXPECT_NEAR(child.time() - lastTurnEnded, 4.4 + 0.7, 0.07);  // the hand shows 0.7 s late
  EXPECT_FLOAT_EQ(bubbleScale(), 1);
  EXPECT_FALSE(riding(child));
}

TEST(Park, SheDoesNotBabbleDuringARideButDoesAfterIt) {
  Child child({.start = "ParkView"});
  const auto soundsInTwentySeconds = [&] {
    const auto before = child.texts(Trace::Kind::kSound).size();
    child.wait(20);
    return child.texts(Trace::Kind::kSound).size() - before;
  };
  ASSERT_TRUE(playUntil(child, [&] { return riding(child); }));
  child.wait(1);
  // She leaves the ride alone for these 20 seconds, so no turn makes a sound and a single one
  // would be babble.
  EXPECT_EQ(soundsInTwentySeconds(), 0U);
  ASSERT_TRUE(playUntil(child, [&] { return !riding(child); }));
  child.wait(15);  // her cheer is over
  EXPECT_GE(soundsInTwentySeconds(), 2U);
}

}  // namespace
}  // namespace daycare
