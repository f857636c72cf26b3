/*
 * Checks the party room, where six panel buttons switch a cap, a blower, a cannon, streamers,
 * treats and a disco. Most tests go through press, which waits for touches to be accepted, and
 * then judge the result by sprites, by their places or by the trace of sounds and music. Two parts
 * look at rendered frames instead: topOfInk compares a picture with and without a sprite, and
 * flashesASecond records the brightness after each tick and counts its swings. Both write a
 * temporary picture, read it back and remove it.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "fixtures/screenshot.h"
#include "support/play_through.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// The values are the numbers in the thumbnails' file names, so kBlower is 2 and kDisco is 6.
enum Button { kCap = 1, kBlower, kCannon, kStreamers, kTreats, kDisco };

Child::SpriteInfo button(const Child& child, Button which) {
  return child.sees(numbered("KidsPartyPanelThumb_%d.png", which)).value();
}

void press(Child& child, Button which) {
  // Touches are refused while the room opens and for a time after some taps; a press made then
  // would be lost.
  ASSERT_TRUE(child.waitUntil([&] { return child.mayTouch(); }, 1.75));
  child.tap(child.middle(button(child, which)));
}

int fanfares(const Child& child) { return child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"); }

TEST(KidsParty, AllSixButtonsShowWithoutScrollingOnEveryScreen) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "KidsParty"});
    child.wait(1.6);
    EXPECT_FALSE(child.mayTouch());
    for (const Button which : {kCap, kDisco}) {
      // The first and the last of the row stand for the rest: a tolerance of 270 around 320 puts
      // their centres between 50 and 590.
      EXPECT_NEAR(button(child, which).box.centre().x, 320, 320 - 50) << screen.width;
    }
  }
}

TEST(KidsParty, CompletesOnceWhenEachButtonHasBeenTriedWhateverIsStillOn) {
  Child child({.start = "KidsParty"});
  // The cap and the blower go on and off again, so five of the six are tried but some are off by
  // now; that must not be enough, nor must it count against completion.
  for (const Button which : {kCap, kCap, kBlower, kBlower, kCannon, kStreamers, kTreats}) press(child, which);
  EXPECT_EQ(fanfares(child), 0);
  press(child, kDisco);
  child.wait(2);
  EXPECT_EQ(fanfares(child), 1);
  // A third press puts the cap back on and must not set off a second fanfare.
  press(child, kCap);
  child.wait(2);
  EXPECT_TRUE(child.sees("KidsPartyCap.png"));
  EXPECT_EQ(fanfares(child), 1);
}

TEST(KidsParty, ASwipeWorksNoButtonAndATapBetweenTwoWorksBoth) {
  Child child({.start = "KidsParty"});
  child.wait(2);
  // Halfway between two neighbours, where the touch areas of both buttons reach.
  const Point between =
      (child.middle(button(child, kStreamers)) + child.middle(button(child, kTreats))) * 0.5;
  child.drag(between, between + Point{0, 10});
  EXPECT_FALSE(child.heard("ItemTap.mp3"));
  child.tap(between);
  child.wait(2);
  EXPECT_TRUE(child.sees("ConficParticalFlow_3_*"));
  EXPECT_TRUE(child.sees("ConficParticalFlow_1_*") || child.sees("ConficParticalFlow_2_*"));
}

TEST(KidsParty, AFingerThatComesDownTooEarlyWorksOnlyTheButtonItPressedLast) {
  Child child({.start = "KidsParty"});
  // In the first round only the cap's press sounds, as the early finger on the blower does
  // nothing: one tap. In the second the cap is pressed again and the early finger rests on that
  // same button, so its release works too: three in all.
  for (const auto& [early, taps] : {std::pair{kBlower, 1}, {kCap, 3}}) {
    press(child, kCap);
    child.down(child.middle(button(child, early)));
    child.wait(1.3);
    child.up();
    EXPECT_EQ(child.count(Trace::Kind::kSound, "ItemTap.mp3"), taps);
  }
}

TEST(KidsParty, HerLipsStayOnTheBlowerUntilItIsPutAway) {
  Child child({.girl = 3, .start = "KidsParty"});
  press(child, kBlower);
  child.wait(0.3);
  // The wait is meant to run out: for 14 s there must be no tick without the lips on the blower.
  EXPECT_FALSE(child.waitUntil([&] { return !child.sees("KidsPartyLips.png"); }, 14));
  EXPECT_TRUE(child.heard("GirlBabySound_5.mp3"));
  press(child, kBlower);
  child.wait(0.25);
  // Her ordinary lips are back, in the files of girl 3, who was chosen at the start.
  EXPECT_TRUE(child.sees("BabyLips_*_3.png"));
  child.wait(3);
  EXPECT_FALSE(child.sees("KidsPartyBlower_*"));
  EXPECT_EQ(child.count(Trace::Kind::kSound, "SFX_whistle_sound.mp3"), 10);
}

TEST(KidsParty, TheCannonFiresAgainOnlyOnceItIsBack) {
  Child child({.start = "KidsParty"});
  // All three presses are heard as taps, but the cannon is still out for the last two and fires
  // once.
  for (int taps = 0; taps < 3; ++taps) press(child, kCannon);
  child.wait(1);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ItemTap.mp3"), 3);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "Confetti Cannon.mp3"), 1);
  press(child, kCannon);
  child.wait(0.6);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "Confetti Cannon.mp3"), 2);
}

TEST(KidsParty, EitherCannonHasItsRopeAtTheTailAndItsStarsBeforeTheMouth) {
  Child child({.window = kScreens[2], .start = "KidsParty"});
  // Shots from the left and from the right; eight rounds give both sides a chance to turn up,
  // which the last check demands.
  std::array<int, 2> shots{};
  for (int shot = 0; shot < 8; ++shot) {
    press(child, kCannon);
    ASSERT_TRUE(child.waitUntil([&] { return child.sees("ConficParticalStar_*").has_value(); }, 0.6));
    const Rect cannon = child.sees("KidPartyConffity_Back.png").value().node->worldBox();
    const Rect rope = child.sees("KidPartyConffity_Rope.png").value().node->worldBox();
    const bool left = cannon.centre().x < 320;
    ++shots[left ? 0 : 1];
    EXPECT_EQ(rope.centre().x < cannon.centre().x, left);
    // Both burst out of the popper's mouth, on the side of it that faces the room.
    const auto atTheMouth = [&](const auto& star) {
      const Point at = star.node->worldBox().centre();
      // A left cannon must have its stars in its right half, and a right cannon in its left half.
      return cannon.contains(at) && (at.x > cannon.centre().x) == left;
    };
    EXPECT_EQ(std::ranges::count_if(child.all("ConficParticalStar_*"), atTheMouth), 150) << left;
    // The next round waits for stars to appear, so those of this shot have to be gone by then.
    child.wait(4.1);
  }
  EXPECT_THAT(shots, testing::Each(testing::Gt(0)));
}

// Searches depth first, the node itself before its children, and gives null when no sprite has the
// file. The pointer is borrowed from the tree, and unlike a SpriteInfo from a const search it lets
// the caller hide the sprite.
Sprite* findSprite(Node& node, const std::string& file) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->file() == file) return sprite;
  for (const auto& child : node.children()) {
    if (Sprite* found = findSprite(*child, file)) return found;
  }
  return nullptr;
}

// The highest point of what the sprite draws, in the design area: where the frame changes when it is hidden.
double topOfInk(Child& child, Sprite& sprite) {
  // The process id keeps tests that run side by side from overwriting each other's pictures.
  const std::string file = testing::TempDir() + "party-cap-" + std::to_string(getpid());
  child.shot(file + "-on.png");
  sprite.hide();
  child.shot(file + "-off.png");
  sprite.show();
  const Screenshot on(file + "-on.png");
  const Screenshot off(file + "-off.png");
  std::remove((file + "-on.png").c_str());
  std::remove((file + "-off.png").c_str());
  const int width = static_cast<int>(on.size().width);
  const int height = static_cast<int>(on.size().height);
  // The visible width is the 640 units of the design plus the margin on either side: with a margin
  // of 80, a picture 1600 pixels wide has 1600 / 800 = 2 pixels per unit.
  const double pixelsPerUnit = width / (640 + 2 * layerOffset().x);
  // Rows count upwards from the bottom, so the search starts at the top row and the first
  // difference is the highest.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      if (on.at(x, y) != off.at(x, y)) return y / pixelsPerUnit - layerOffset().y;
    }
  }
  return -1;
}

// Each girl wears it at her own height; on none of them may it reach up to the panel's buttons, even when
// they are all out.
TEST(KidsParty, TheCapStaysClearOfThePanelButtonsOnEveryGirl) {
  for (const Size screen : kScreens) {
    for (int girl = 1; girl <= 4; ++girl) {
      Child child({.window = screen, .girl = girl, .start = "KidsParty"});
      press(child, kCap);
      child.wait(0.5);
      child.tap(child.middle(child.sees("SettingItem1.png").value()));
      child.wait(1.2);
      // Starts at the upper edge of the visible area and is lowered to the bottom edge of the
      // lowest button.
      double lowestButton = 1136 + layerOffset().y;
      for (const char* button :
           {"SettingItem1.png", "SettingItem2.png", "More_AppBtn.png", "More_AppBtn_1.png"}) {
        lowestButton = std::min<double>(lowestButton, child.sees(button).value().box.bottom());
      }
      Sprite* cap = findSprite(*child.activity(), "KidsPartyCap.png");
      ASSERT_NE(cap, nullptr);
      EXPECT_LT(topOfInk(child, *cap), lowestButton) << screen.width << " girl " << girl;
    }
  }
}

TEST(KidsParty, EverythingSwitchedOffLeavesTheRoomAsItWas) {
  // The disco is cut short while its lights are still coming up, and again in full swing.
  for (const double seconds : {0, 20}) {
    Child child({.window = kScreens[1], .start = "KidsParty"});
    // Counted before anything is switched on, so that a light or particle system left behind shows
    // up as a surplus.
    const std::size_t nodes = child.activity()->uiLayer().children().size();
    for (const Button which : {kCannon, kStreamers, kTreats, kDisco}) press(child, which);
    child.wait(seconds);
    // The cannon is not pressed again, because it puts itself away.
    for (const Button which : {kDisco, kTreats, kStreamers}) press(child, which);
    child.wait(4.5);
    EXPECT_FALSE(child.sees("Dark_Light_*"));
    EXPECT_EQ(child.activity()->uiLayer().children().size(), nodes);
    EXPECT_THAT(child.texts(Trace::Kind::kMusic),
                ElementsAre("BabyBGMusic.mp3", MatchesRegex("party_music_[1-5].mp3"), "BabyBGMusic.mp3"));
    EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
  }
}

// --- Flashing, measured on rendered frames. A flash is a rise and a fall, each by a tenth of full
// brightness.

constexpr Size kSmallWindow{90, 160};
constexpr int kNinths = 9;
constexpr double kNoticeable = 0.1;
constexpr int kTicksPerSecond = 60;

// Relative luminance from 0 for black to 1 for white: each channel is made linear first, so a grey
// of 128 counts as about 0.22 and not 0.5.
double luminance(Color color) {
  const auto linear = [](int channel) { return std::pow(channel / 255.0, 2.2); };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The mean luminance of each field of a three by three grid, counted by rows.
std::array<double, kNinths> brightnessOfNinths(Child& child) {
  const std::string file = testing::TempDir() + "party-frame-" + std::to_string(getpid()) + ".png";
  child.shot(file);
  const Screenshot shot(file);
  std::remove(file.c_str());
  const int width = static_cast<int>(shot.size().width);
  const int height = static_cast<int>(shot.size().height);
  std::array<double, kNinths> ninths{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Whole-number division picks the field, so the order of the factors matters: in 90 by 160
      // pixels, x 70 and y 100 give 100 * 3 / 160 * 3 = 3 plus 70 * 3 / 90 = 2, field 5. The
      // weight turns the sum into a mean, as a field holds about a ninth of the pixels.
      ninths[y * 3 / height * 3 + x * 3 / width] += luminance(shot.at(x, y)) * kNinths / (width * height);
    }
  }
  return ninths;
}

// The most flashes in any one second of a brightness that was taken every tick.
double mostFlashes(const std::vector<double>& brightness) {
  std::vector<int> swings;
  double low = brightness.front();
  double high = low;
  int direction = 0;
  for (int tick = 0; tick < std::ssize(brightness); ++tick) {
    const double now = brightness[tick];
    low = std::min(low, now);
    high = std::max(high, now);
    // Measured from the extremes since the last swing, so a slow change adds up: 0.50, 0.62, 0.55,
    // 0.48 is a rise at the second value, nothing at the third and a fall at the fourth.
    const int swing = now - low >= kNoticeable ? 1 : high - now >= kNoticeable ? -1 : 0;
    if (swing == 0) continue;
    if (std::exchange(direction, swing) != swing) swings.push_back(tick);
    // Also done when the direction stays the same, so that a fall is measured from the latest
    // peak.
    low = high = now;
  }
  std::ptrdiff_t most = 0;
  for (auto first = swings.begin(); first != swings.end(); ++first) {
    // The swings are in order of time, so the search finds the first one 60 ticks or more later;
    // that one no longer belongs to this second.
    most = std::max(most, std::ranges::lower_bound(swings, *first + kTicksPerSecond) - first);
  }
  // Two swings make a flash, and an odd one counts half: seven give 3.5.
  return static_cast<double>(most) / 2;
}

// In the ninth of the screen that flashes most: stricter than looking at the whole.
double flashesASecond(Child& child, const Callback& play) {
  std::array<std::vector<double>, kNinths> history;
  child.afterTick = [&] {
    const auto ninths = brightnessOfNinths(child);
    for (int i = 0; i < kNinths; ++i) history[i].push_back(ninths[i]);
  };
  play();
  // The hook refers to the local history and must not outlive this call.
  child.afterTick = {};
  double most = 0;
  for (const auto& brightness : history) most = std::max(most, mostFlashes(brightness));
  return most;
}

TEST(KidsParty, NothingFlashesMoreThanThreeTimesASecond) {
  // Each tick is drawn, saved and read back, so the window is kept small.
  Child child({.window = kSmallWindow, .start = "KidsParty"});
  for (const Button which : {kCap, kBlower, kStreamers, kTreats}) press(child, which);
  const auto wildestParty = [&] {
    // On, off and on again as fast as the room allows, with a shot on top.
    for (const Button which : {kDisco, kDisco, kDisco, kCannon}) press(child, which);
    child.wait(6);
  };
  EXPECT_LE(flashesASecond(child, wildestParty), 3);

  const auto strobe = [&] {
    child.activity()->backdrop().run(blink(1, 5));
    child.wait(1);
  };
  // The disco was left on after three presses; this fourth one turns it off, so that the strobe is
  // measured without it.
  press(child, kDisco);
  child.wait(1);
  EXPECT_GT(flashesASecond(child, strobe), 3) << "the measure must notice a real strobe";
}

}  // namespace
}  // namespace daycare
