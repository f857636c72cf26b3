/*
 * Tests the bath with simulated touches: once with fixed points alone, once along the hand for
 * each screen size, and then step by step. The single steps let the player script get as far as
 * the tool in question and take over from there with counted moves. Pairs such as 250 and 251
 * enclose the very move that completes a step.
 */
#include <gmock/gmock.h>

#include "support/play_through.h"

namespace daycare {
namespace {

constexpr Point kSoap{480, 138};
constexpr Point kShower{478, 198};
constexpr Point kForehead{316, 655};
constexpr Point kTummy{322, 360};

// Being armed is not enough, since touches may still be refused at that moment; a test that
// pressed then would lose its first touch.
bool playUntilArmed(Child& child, const std::string& file) {
  return playUntil(child, [&] { return child.armed(file) && child.mayTouch(); });
}

// Switches between x and x + 1, so that the finger really moves each time but stays on its spot,
// and `moves` is exactly the number of moves.
void rubHere(Child& child, Point at, int moves) {
  for (int i = 0; i < moves; ++i) child.move(at + Point{i % 2, 0});
}

// A sprite that is out of sight counts as 0, the same as one that is fully transparent.
int opacityOf(const Child& child, const std::string& file) {
  const auto sprite = child.sees(file);
  return sprite ? sprite->opacity : 0;
}

TEST(Bath, FixedPointsAloneFinishItForEveryGirl) {
  for (int girl = 1; girl <= 4; ++girl) {
    SCOPED_TRACE(girl);
    Child child({.seed = 20U + girl, .girl = girl, .start = "BathView"});
    // Nothing here looks at the screen, so the eight seconds have to cover whatever follows the
    // step before.
    const auto carry = [&](const std::vector<Point>& way) {
      child.wait(8);
      child.carry(way);
    };
    const auto rub = [&](Point tool, const std::vector<Point>& spots, int moves) {
      child.wait(8);
      child.down(tool);
      for (const Point spot : spots) rubHere(child, spot, moves);
      child.up();
    };
    carry({{334, 397}, {191, 151}});
    carry({{332, 303}, {191, 151}});
    // A way of a single point: she only has to be touched to go into the tub, and likewise to come
    // out after the toys.
    carry({{334, 397}});
    rub(kSoap, {kForehead, {322, 442}}, 251);
    rub(kShower, {{278, 551}}, 251);
    carry({{158, 58}, {178, 337}});
    carry({{255, 84}, {529, 383}});
    carry({{385, 84}, {238, 251}});
    carry({{515, 84}, {477, 241}});
    carry({{365, 412}});
    // The towel dries where it passes, so the 400 moves are spread over eight spots to reach all
    // the drops.
    rub({540, 583},
        {{220, 720}, {370, 720}, {220, 570}, {370, 570}, {240, 410}, {350, 410}, {200, 280}, {390, 280}}, 50);
    carry({{492, 402}, {329, 388}});
    carry({{492, 402}, {326, 298}});
    child.wait(4);
    EXPECT_EQ(child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"), 1);
  }
}

TEST(Bath, TheHandHitsOnEveryScreen) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "BathView"});
    ASSERT_TRUE(playToTheEnd(child));
    // Basket, tray, shower, toy panel and towel leave with this sound; so would anything that flew back.
    EXPECT_EQ(child.count(Trace::Kind::kSound, "Panel Exit.mp3"), 5) << screen.width;
  }
}

TEST(Bath, ASkirtTakenByTheCornerNextToTheBasketHasToBeCarriedToo) {
  Child child({.start = "BathView"});
  ASSERT_TRUE(playUntilArmed(child, "BathViewBottamDress.png"));
  child.down({205, 275});
  // Three units each way, close to the basket, must not count as a delivery: the arrow still has
  // to be there.
  child.move({202, 272});
  EXPECT_TRUE(child.arrow());
  child.move({151, 198});
  child.wait(0.4);
  // The first of the two sounds came from the top, which playUntilArmed had already put away.
  EXPECT_EQ(child.count(Trace::Kind::kSound, "put in dust bin.mp3"), 2);
}

TEST(Bath, FoamOutlastsAReleaseAndTheArrowMovesToWhatIsLeft) {
  Child child({.start = "BathView"});
  ASSERT_TRUE(playUntilArmed(child, "BathViewTrayShop.png"));
  child.down(kSoap);
  rubHere(child, kTummy, 100);
  child.up();
  EXPECT_EQ(child.count(Trace::Kind::kSound, "soap rub.mp3"), 2);
  child.wait(0.8);

  child.down(kSoap);
  // The 100 moves before the release still count: 100 + 150 give an opacity of 250, one per move.
  // The next move, the 251st, completes the foam and sets it to 255.
  rubHere(child, kTummy, 150);
  EXPECT_EQ(opacityOf(child, "BathViewShopForm_2.png"), 250);
  rubHere(child, kTummy, 1);
  EXPECT_EQ(opacityOf(child, "BathViewShopForm_2.png"), 255);
  EXPECT_EQ(opacityOf(child, "BathViewShopForm_1.png"), 0);
  EXPECT_LT(distance(child.arrow().value(), kForehead), 5);
  EXPECT_FALSE(child.sees("SettingItem1.png"));

  rubHere(child, kForehead, 251);
  EXPECT_FALSE(child.arrow());
  // The finger is still down, so it is the finished step and not a release that brings the panel
  // back.
  EXPECT_TRUE(child.sees("SettingItem1.png"));
}

TEST(Bath, TheShowerTradesFoamAndDirtForDrops) {
  Child child({.start = "BathView"});
  ASSERT_TRUE(playUntilArmed(child, "BathSpaShower.png"));
  child.down(kShower);
  // Each move takes one from foam and dirt and gives one to the drops, so 250 moves leave 255 -
  // 250 = 5 and 250. The drops are armed for the towel only by the move after that.
  rubHere(child, {470, 560}, 250);
  EXPECT_EQ(opacityOf(child, "BathViewShopForm_1.png"), 5);
  EXPECT_EQ(opacityOf(child, "BathViewDurt_3.png"), 5);
  EXPECT_EQ(opacityOf(child, "BathViewSpaWaterDrop.png"), 250);
  EXPECT_FALSE(child.armed("BathViewSpaWaterDrop.png"));

  rubHere(child, {470, 560}, 1);
  EXPECT_FALSE(child.sees("BathViewShopForm_*") || child.sees("BathViewDurt_*") ||
               child.sees("BathSpaShowerAnim_*"));
  EXPECT_EQ(child.all("BathViewSpaWaterDrop.png", kArmed).size(), 42U);
  EXPECT_TRUE(child.sees("SettingItem1.png"));
}

TEST(Bath, AToySwimsOnlyAtItsOwnGhost) {
  Child child({.start = "BathView"});
  ASSERT_TRUE(playUntilArmed(child, "BathviewToyPenalThumb_1.png"));
  child.down({125, 84});
  // This is where the second toy belongs, so the ghost of the first must stay pale at 150 and the
  // release must take it away.
  child.move({529, 383});
  EXPECT_EQ(opacityOf(child, "BathWaterToys_1_1.png"), 150);
  child.up();
  child.wait(0.8);
  EXPECT_FALSE(child.sees("BathWaterToys_*"));
  child.carry({{125, 84}, {138, 358}});
  EXPECT_EQ(opacityOf(child, "BathWaterToys_1_1.png"), 255);
}

TEST(Bath, TheTowelIsDoneWithOnceSheIsDryAndAMissedDressHangsUpAgain) {
  Child child({.start = "BathView"});
  ASSERT_TRUE(playUntilArmed(child, "BathViewTowel.png"));
  child.down({540, 583});
  child.move({540, 1100});
  // The finger is at 1100, but the towel goes no higher than 875.
  EXPECT_EQ(child.sees("BathViewTowel.png")->node->position().y, 875);
  child.up();
  ASSERT_TRUE(playUntil(child, [&] { return !child.sees("BathViewSpaWaterDrop.png"); }));
  EXPECT_FALSE(child.armed("BathViewTowel.png"));

  ASSERT_TRUE(playUntilArmed(child, "BathViewTopStand.png"));
  child.down({492, 402});
  // Far from where the dress belongs. While it is held, a second picture of it shows, and after
  // the miss it must be armed again with its hint.
  child.move({500, 900});
  EXPECT_TRUE(child.sees("BathViewTopStand_1.png"));
  child.up();
  child.wait(0.6);
  EXPECT_TRUE(child.armed("BathViewTopStand.png") && child.hint());
}

}  // namespace
}  // namespace daycare
