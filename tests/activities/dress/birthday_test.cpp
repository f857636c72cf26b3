/*
 * Tests the birthday on a fixture that gives each test its own child at the start of the activity.
 * reach plays up to a sprite and returns its middle, and from there the test carries, rubs or taps
 * by itself. Progress is read from opacities, which grow or shrink with each move that counts, and
 * from the sounds heard.
 */
#include <gmock/gmock.h>

#include "support/play_through.h"

namespace daycare {
namespace {

class Birthday : public testing::Test {
 protected:
  // Plays until such a sprite may be picked up, and answers where it is.
  Point reach(const std::string& file) {
    // EXPECT and not ASSERT, because an ASSERT can only leave a function that returns nothing. If
    // the sprite was not reached, the value() below throws and ends the test.
    EXPECT_TRUE(playUntil(child, [&] { return child.armed(file) && child.mayTouch(); })) << file;
    return child.middle(child.armed(file).value());
  }
  void tapAndWait(Point at) {
    child.tap(at);
    child.wait(1.6);
  }
  void rub(Point at, int moves) {
    for (int i = 0; i < moves; ++i) child.move(at + Point{i % 2, 0});
  }
  int opacityOf(const std::string& file) { return child.sees(file) ? child.sees(file)->node->opacity() : 0; }
  int timesHeard(const std::string& sound) { return child.count(Trace::Kind::kSound, sound); }

  Child child{{.start = "BirthdayCakeView"}};
};

TEST_F(Birthday, TheRoomIsDoneOnceEachCategoryHasAnItem) {
  // One second is still inside the time without touches, so the tap on the first category must do
  // nothing.
  child.wait(1);
  tapAndWait({170, 70});
  EXPECT_FALSE(child.sees("BCVSubPenal.png")) << "the first 1.2 s take no touches";

  for (int category = 1; category <= 3; ++category) {
    EXPECT_FALSE(child.sees("SettingItem5.png"));
    // The three categories lie at x = 170, 320 and 470. The second item chosen has to replace the
    // first, so picture 3 is expected and not picture 1.
    tapAndWait({20 + 150 * category, 70});
    tapAndWait({555, 360});
    tapAndWait({555, 620});
    EXPECT_EQ(child.sees(numbered("BCVMainItem_%d_*", category))->file,
              numbered("BCVMainItem_%d_3.png", category));
    EXPECT_TRUE(child.sees(numbered("BCVMainItem_%d_3.png", category), kDone));
  }
  EXPECT_TRUE(child.sees("SettingItem5.png"));
}

TEST_F(Birthday, AListTakesATapThatBeganWhileItWasStillOpening) {
  // Just past the 1.2 seconds in which no touch is taken, so this tap already opens the list.
  child.wait(1.3);
  child.tap({170, 70});
  child.wait(1.4);
  child.down({555, 360});
  child.wait(0.2);
  EXPECT_FALSE(child.sees("head_click*"));
  child.up();
  child.wait(0.5);
  EXPECT_TRUE(child.sees("BCVMainItem_1_1.png"));
}

TEST_F(Birthday, APieceStaysBelow800AndFliesBackWithItsHint) {
  child.down(reach("BCVTryTool_1.png"));
  child.move({500, 1000});
  EXPECT_EQ(child.sees("BCVMoveItem_1.png")->node->position(), Point(500, 800));
  child.up();
  child.wait(0.6);
  EXPECT_FALSE(child.sees("BCVMoveItem_1.png"));
  EXPECT_TRUE(child.armed("BCVTryTool_1.png") && child.hint());
}

TEST_F(Birthday, ACreamTakes127MovesOverTheSpongeAndKeepsItsProgress) {
  constexpr Point kNozzleOnCake{440, 620};
  const Point bag = reach("BCVTryTool_2.png");
  child.down(bag);
  // With the finger here the nozzle is beside the sponge, and these 20 moves must neither sound
  // nor count.
  rub({620, 780}, 20);
  EXPECT_EQ(timesHeard("cream.mp3"), 0);
  rub(kNozzleOnCake, 50);
  EXPECT_EQ(timesHeard("cream.mp3"), 2);
  child.up();
  child.wait(0.9);
  EXPECT_EQ(opacityOf("BCVCakeCream_1.png"), 100);

  child.down(bag);
  // Each move over the sponge adds 2: the 50 from before gave 100, and with these 76 it is 126 * 2
  // = 252. The 127th move fills it to 255 and ends the step.
  rub(kNozzleOnCake, 76);
  EXPECT_EQ(opacityOf("BCVCakeCream_1.png"), 252);
  rub(kNozzleOnCake, 1);
  EXPECT_EQ(opacityOf("BCVCakeCream_1.png"), 255);
  EXPECT_FALSE(child.armed("BCVTryTool_2.png"));
}

TEST_F(Birthday, AFingerOnTheArrowSpreadsEveryCream) {
  for (int tier = 1; tier <= 3; ++tier) {
    child.down(reach(numbered("BCVTryTool_%d.png", 2 * tier)));
    // Sixty moves at 2 each make 120, so a single move that missed the sponge would fail the test.
    rub(child.arrow().value(), 60);
    child.up();
    EXPECT_GE(opacityOf(numbered("BCVCakeCream_%d.png", tier)), 120) << tier;
  }
}

TEST_F(Birthday, EachStrawberryHasItsOwnPlaceAndTheSixthEndsTheStep) {
  reach("BCVTryTool_7.png");
  child.carry({{285, 126}, {175, 498}});  // the last on the tray, to the place of the first
  child.wait(0.9);
  // All six are still on the tray: the strawberry did not stay in a place that is not its own.
  EXPECT_EQ(child.all("BCVTryTool_7.png", kArmed).size(), 6U);
  // The next tool comes only after the strawberries, so reaching it means that the player script
  // has placed them.
  reach("BCVTryTool_8.png");
  EXPECT_EQ(child.all("BCVMoveItem_7.png").size(), 6U);
}

TEST_F(Birthday, TheHandLeadsTheCakeAllTheWayOntoTheTable) {
  reach("BCVTryTool_22.png");
  child.followHint();
  child.wait(1);
  ASSERT_TRUE(child.sees("BCVMoveItem_22.png"));
  EXPECT_LT(distance(child.sees("BCVMoveItem_22.png")->node->position(), {257, 410}), 0.1);
}

TEST_F(Birthday, TheLighterLightsWithItsTipAndOnlyOnce) {
  const Point lighter = reach("BCVTryTool_23.png");
  child.down(lighter);
  // With the finger itself at this spot the tip is too far to the left, and nothing lights. From
  // {447, 631} the tip is at {267, 661}, the very same spot.
  rub({267, 661}, 60);
  EXPECT_FALSE(child.heard("LighterSound.mp3"));
  child.move({447, 631});
  child.up();
  // Impatient fingers, while it flies back and the tray leaves.
  while (!child.sees("BabyFace_1.png")) {
    child.down(lighter);
    child.move({447, 631});
    child.up();
  }
  // One lighting makes both sounds; another one caused by the repeated tries would raise the
  // count.
  EXPECT_EQ(timesHeard("LighterSound.mp3"), 2);
  EXPECT_TRUE(child.sees("BCVMoveItem_23_?.png"));
  EXPECT_TRUE(child.waitUntil([&] { return child.armed("BCVMoveItem_23_?.png").has_value(); }, 1.3));
}

TEST_F(Birthday, SheOpensHerMouthForASliceAndEachOneLeavesMoreDirt) {
  child.down(reach("BCVCakePice_*"));
  EXPECT_TRUE(child.sees("BabyLips_Louge_Smily_1.png"));
  child.move({100, 700});
  child.up();
  EXPECT_TRUE(child.sees("BabyLips_Normle_1.png"));

  // Each slice adds a third of 255, and even after the third, with the dirt at its fullest, the
  // towel is not there yet.
  for (const int dirt : {85, 170, 255}) {
    child.carryToArrow(reach("BCVCakePice_*"));
    child.wait(3);
    EXPECT_EQ(opacityOf("EatingViewMouthDurt.png"), dirt);
    EXPECT_FALSE(child.sees("FoodViewTowel.png"));
  }
}

TEST_F(Birthday, TheTowelTakes126MovesAndCompletesTheActivity) {
  child.down(reach("FoodViewTowel.png"));
  // Each move takes 2 from the dirt: 255 - 125 * 2 = 5. One more move wipes it off, and the time
  // to the completion is measured from that move.
  rub({380, 540}, 125);
  EXPECT_EQ(opacityOf("EatingViewMouthDurt.png"), 5);
  rub({380, 540}, 1);
  const double clean = child.time();
  ASSERT_TRUE(child.waitUntil([&] { return child.heard("ViewComplateSound.mp3"); }, 2));
  EXPECT_NEAR(child.time() - clean, 1.2, 0.04);
}

}  // namespace
}  // namespace daycare
