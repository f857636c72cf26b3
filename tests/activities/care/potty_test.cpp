/*
 * Tests the potty activity: whole runs along the hand, and single steps whose limits are tried
 * from both sides. The player script brings a test to its step, and the test then makes its own
 * touches and reads the sprites, the sounds and the clock of the simulated child.
 */
#include <gmock/gmock.h>

#include "support/play_through.h"

namespace daycare {
namespace {

TEST(Potty, TheHandAloneLeadsThroughEveryDragOnEveryScreen) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "PottyView"});
    ASSERT_TRUE(playToTheEnd(child));
    // The bin and the towel leave with this sound; so would anything that flew back.
    EXPECT_EQ(child.count(Trace::Kind::kSound, "Panel Exit.mp3"), 2) << screen.width;
  }
}

TEST(Potty, AQuickDragAlongTheHandSeatsHerWhereverTheArrowIsInItsBob) {
  // Nine starts a tenth of a second apart, from 2.1 to 2.9 seconds, each with a fast and a slower
  // drag. If the drop depended on where the arrow is just then, some of them would miss and she
  // would fly back with the sound.
  for (int tenths = 0; tenths < 9; ++tenths) {
    for (const double seconds : {0.15, 0.5}) {
      Child child({.start = "PottyView"});
      // Divided by 10.0, because whole numbers would turn each of the nine offsets into 0.
      child.wait(2.1 + tenths / 10.0);
      const HintHand::Hint hint = child.hint().value();
      child.drag(hint.from, hint.to, seconds);
      EXPECT_FALSE(child.heard("Panel Exit.mp3")) << tenths << " tenths into the bob, in " << seconds << " s";
    }
  }
}

TEST(Potty, LetGoShortOfTheChairSheFliesBackAndCanBeCarriedAgain) {
  Child child({.start = "PottyView"});
  ASSERT_TRUE(child.waitUntil([&] { return child.hint().has_value(); }, 2.1));
  child.down({513, 194});
  child.move({100, 200});
  EXPECT_FALSE(child.sees("SettingItem1.png"));
  child.up();
  EXPECT_TRUE(child.sees("SettingItem1.png"));
  child.wait(0.5);
  EXPECT_LT(distance(child.sees("BabyBody_1.png")->node->position(), {540, 205}), 3);
  // She is home after half a second, yet touches are refused a little longer; without the further
  // 0.2 seconds the second carry could begin too early.
  EXPECT_FALSE(child.mayTouch());
  child.wait(0.2);
  child.carryToArrow({540, 205});
  EXPECT_TRUE(child.waitUntil([&] { return child.armed("BabyBody_1.png", kArmedAgain).has_value(); }, 1));
}

// The panel shows while the bar waits for a rub, and again after every let-go.
TEST(Potty, TheBarWaitsAboveThePanelsButtons) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "PottyView"});
    ASSERT_TRUE(
        playUntil(child, [&] { return child.armed("BabyBody_1.png", kArmedAgain) && child.mayTouch(); }));
    child.wait(0.5);
    const Rect bar = child.sees("LodingPrgressBack.png").value().box;
    for (const char* button : {"SettingItem1.png", "More_AppBtn.png", "More_AppBtn_1.png"}) {
      EXPECT_FALSE(bar.meets(child.sees(button).value().box)) << button << " at " << screen.width;
    }
    EXPECT_LE(bar.top(), fromTop(0, kDesignSize.height).y) << "on screen at " << screen.width;
  }
}

TEST(Potty, TheTummyTakes101MovesAndTheClockNineSeconds) {
  Child child({.start = "PottyView"});
  ASSERT_TRUE(
      playUntil(child, [&] { return child.armed("BabyBody_1.png", kArmedAgain) && child.mayTouch(); }));
  child.down({300, 513});
  // Leaves the tummy first, which must not count. Then 100 moves on it are not enough, and the one
  // after them completes the rub, even though the finger was never lifted.
  child.move({100, 100});
  for (int moves = 0; moves < 100; ++moves) child.move({300 + moves % 2, 513});
  EXPECT_TRUE(child.armed("BabyBody_1.png", kArmedAgain));
  child.move({300, 513});
  EXPECT_FALSE(child.armed("BabyBody_1.png", kArmedAgain));
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ShooShound.mp3"), 1);

  ASSERT_TRUE(child.waitUntil([&] { return child.heard("clock timer.mp3"); }, 1));
  const double poppedUp = child.time();
  // The limit of ten seconds only has to be longer than the 9.05 expected below.
  ASSERT_TRUE(child.waitUntil([&] { return child.heard("pop up Window close.mp3"); }, 10));
  EXPECT_NEAR(child.time() - poppedUp, 9.05, 0.01);
}

TEST(Potty, AFoldNeedsMoreThanFiftyUnitsTheRightWay) {
  Child child({.start = "PottyView"});
  ASSERT_TRUE(playUntil(child, [&] { return child.sees("Dyper_POpupBg.png").has_value(); }));
  child.wait(1.5);
  EXPECT_TRUE(child.armed("Dyper_Animation_1.png")) << "the pack, behind the popup";
  // Answers whether the fold was made, by the next picture of the diaper. A wrong swipe leaves the
  // first one in place, so one child can try them all in turn.
  const auto swipe = [&](Point way) {
    child.down({315, 428});
    child.move(Point{315, 428} + way);
    child.up();
    return child.sees("Dyper_Animation_2.png").has_value();
  };
  // The first fold goes up. Fifty units up are too few and 51 are enough; 100 sideways are too
  // many even with 80 up, and 99 still pass.
  for (const Point wrong : {Point{0, 50}, {100, 80}, {-120, 0}, {0, -120}}) EXPECT_FALSE(swipe(wrong));
  EXPECT_TRUE(swipe({99, 51}));
}

}  // namespace
}  // namespace daycare
