/*
 * Checks the room cleaning at fixed places in the design: how much rubbing a web takes, where
 * litter and toys land, what stays inert before its turn, and what the finished room shows. Every
 * test gets a fresh fixture and so a fresh Child in "RoomCleaning". Most let the play-through
 * advance to a stage, then take over with exact touches and compare positions, pictures, arrow
 * counts and the sound trace, which runs from the start of the scene.
 */
#include <gmock/gmock.h>

#include "support/play_through.h"

namespace daycare {
namespace {

constexpr Point kLamp{86, 834};
constexpr Point kBinArrow{527, 251};
constexpr char kArrow[] = "common_ArrowIndication.png";

class RoomCleaningTest : public testing::Test {
 protected:
  // Plays until that is on offer and has come to rest.
  void reach(const std::string& armed) {
    ASSERT_TRUE(playUntil(child, [&] { return child.armed(armed).has_value(); }));
    child.wait(1);
  }

  Point placeOf(const std::string& file) const { return child.sees(file).value().node->position(); }
  Point middleOf(const std::string& file) const { return child.middle(child.sees(file).value()); }

  // Goes from one place to the other in a single move. The last wait lets the thing settle or hop
  // back, so callers can read its position at once.
  void carry(Point from, Point to) {
    child.down(from);
    child.wait(0.15);
    child.move(to);
    child.up();
    child.wait(1.2);
  }

  Child child{{.start = "RoomCleaning"}};
};

TEST_F(RoomCleaningTest, AWebTakes126MovesAndKeepsItsProgressBetweenTouches) {
  reach("SpiderTool_1.png");
  // The finger's place, {491, 748}, which brings the tip of the tool onto the web.
  const Point underWeb = Point{541, 948} - Point{50, 200};
  const auto dust = [&](int moves) {
    child.down({515, 635});
    // The x changes by one unit each time, so no two moves in a row end at the same point.
    for (int i = 0; i < moves; ++i) child.move(underWeb + Point{i % 2, 0});
    child.up();
    child.wait(0.9);
  };
  dust(125);
  // Agrees with 2 off per move from a full 255: 255 - 2 x 125 = 5. The single move below, made in
  // a new touch, finishes the web, so the first 125 were kept.
  EXPECT_EQ(child.sees("RoomSpiderDurt_1.png").value().opacity, 5);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "SpreadColor.mp3"), 2);
  dust(1);
  EXPECT_FALSE(child.sees("RoomSpiderDurt_1.png"));
  EXPECT_EQ(child.count(Trace::Kind::kSound, "puzzle_success.mp3"), 1);

  // With the tool let go there are no arrows; taking it up again brings three.
  EXPECT_FALSE(child.sees(kArrow));
  child.down({515, 635});
  child.wait(0.2);
  EXPECT_EQ(child.all(kArrow).size(), 3);
}

TEST_F(RoomCleaningTest, AToolCaughtByItsEdgeAsItSlidesInComesBackIntoView) {
  // reach() would not do here, as its extra second would let the tool come to rest. The tool has
  // to be caught while its position is still beyond x = 640.
  ASSERT_TRUE(child.waitUntil([&] { return child.armed("SpiderTool_1.png").has_value(); }, 2));
  ASSERT_GT(placeOf("SpiderTool_1.png").x, 640);
  child.down({639, 635});
  ASSERT_TRUE(child.heard("ItemTap.mp3"));
  child.up();
  child.wait(0.5);
  EXPECT_LT(distance(placeOf("SpiderTool_1.png"), {515, 635}), 1);
}

TEST_F(RoomCleaningTest, NothingReactsBeforeItsStep) {
  reach("SpiderTool_1.png");
  // The places of a piece of litter, a toy and the lamp, each of which later steps make use of.
  // Only the spider tool is armed now.
  for (const Point early : {Point{309, 109}, {132, 121}, kLamp}) child.tap(early);
  EXPECT_FALSE(child.heard("ItemTap.mp3"));
  EXPECT_TRUE(child.sees("RoomDecoMainitem_4_0.png"));
}

TEST_F(RoomCleaningTest, LitterHopsBackOrFillsTheBinInOrderAndTheNinthPieceClosesIt) {
  reach("RoomDustbeenDurt_7.png");
  carry({309, 109}, {200, 600});
  // The drop was nowhere near the bin, so the piece is back at its start and all nine arrows
  // remain. A piece that goes in takes one arrow with it.
  EXPECT_LT(distance(placeOf("RoomDustbeenDurt_7.png"), {309, 109}), 1);
  EXPECT_EQ(child.all(kArrow).size(), 9);

  carry({309, 109}, kBinArrow);
  EXPECT_LT(distance(placeOf("RoomDustbeenDurt_7.png"), {214, 147}), 1);  // the bin's first slot
  EXPECT_EQ(child.all(kArrow).size(), 8);

  ASSERT_TRUE(playUntil(child, [&] { return child.sees("DystbeenBackClose.png").has_value(); }));
  // Eight pieces binned by the play-through and the one carried by hand above.
  EXPECT_EQ(child.count(Trace::Kind::kSound, "put in dust bin.mp3"), 9);
  EXPECT_FALSE(child.sees("RoomDustbeenDurt_*"));
}

TEST_F(RoomCleaningTest, AToyLandsOnlyOnItsOwnGuide) {
  reach("RoomSetImages_9_1.png");
  carry({132, 121}, {543, 844});  // the robot's place
  // The last number in the file name follows the toy's state: _1 as first found, _2 after a
  // refused drop, _3 once it is in place.
  EXPECT_LT(distance(placeOf("RoomSetImages_9_2.png"), {132, 121}), 1);
  EXPECT_FALSE(child.sees("RoomSetImages_9_3.png"));

  // Let go near its guide, not on it: the toy moves from {130, 320} to {121, 336} by itself.
  carry({132, 121}, {130, 320});
  carry({121, 336}, {320, 600});  // it is in its place, and stays there
  EXPECT_LT(distance(placeOf("RoomSetImages_9_3.png"), {121, 336}), 1);
  EXPECT_EQ(child.all(kArrow).size(), 7);
}

TEST_F(RoomCleaningTest, ATapOnTheChosenLampDoesNothing) {
  // The range leaves out picture 4_0, the old lamp that is tapped to light it. The play-through
  // chooses items[1 + 4 % 3], which is items[2], from this list.
  const auto chosenLamp = [&] { return child.sees("RoomDecoMainitem_4_[2-9].png", kDone).has_value(); };
  ASSERT_TRUE(playUntil(child, chosenLamp));
  child.wait(1);
  // Without this, silence after the tap could just mean that touches were being ignored.
  ASSERT_TRUE(child.mayTouch());
  const std::size_t sounds = child.texts(Trace::Kind::kSound).size();
  child.tap(kLamp);
  child.wait(1.5);
  EXPECT_TRUE(chosenLamp());
  EXPECT_EQ(child.texts(Trace::Kind::kSound).size(), sounds);
}

TEST_F(RoomCleaningTest, EveryThumbnailCanBeReachedAndGivesItsItem) {
  ASSERT_TRUE(playUntil(child, [&] { return child.sees("RoomCleningViewThumb_1.png").has_value(); }));
  child.wait(1);
  int category = 0;
  // How many items each list holds, in the order of categories 1 to 6.
  for (const int count : {26, 25, 25, 25, 25, 26}) {
    child.tap(middleOf(numbered("RoomCleningViewThumb_%d.png", ++category)));
    child.wait(1.6);
    for (int item = 1; item <= count; ++item) {
      const std::string thumbnail = numbered("RoomThumbItem_%d_%d.png", category, item);
      // Being found is not enough: a thumbnail at a height of 830 or more still needs a swipe
      // before it is tapped.
      const auto inView = [&] { return child.sees(thumbnail) && middleOf(thumbnail).y < 830; };
      // The list stays where the last item left it, so a few downward swipes of 150 units are
      // enough for the next one.
      for (int swipes = 0; swipes < 3 && !inView(); ++swipes) {
        child.drag({555, 700}, {555, 550}, 1);
        child.wait(1);
      }
      ASSERT_TRUE(inView()) << thumbnail;
      child.tap(middleOf(thumbnail));
      child.wait(1);
      ASSERT_TRUE(child.sees(numbered("RoomDecoMainitem_%d_%d.png", category, item))) << thumbnail;
    }
  }
  EXPECT_THAT(child.texts(Trace::Kind::kMissing), testing::IsEmpty());
}

TEST_F(RoomCleaningTest, TheGirlComesInOnlyAtTheEndToACleanRoom) {
  ASSERT_TRUE(playUntil(child, [&] { return child.sees("SettingItem5.png").has_value(); }));
  EXPECT_FALSE(child.sees("BabyBody_*"));
  EXPECT_THAT(child.texts(Trace::Kind::kSound),
              testing::Not(testing::Contains(testing::StartsWith("GirlBaby"))));
  // The first pattern takes in webs, wall stains, the mirror's dirt and litter, which all have
  // "Durt_" in their names.
  for (const char* mess : {"*Durt_*", "RoomFootPrint_*", "RoomWaterSplash_*"}) EXPECT_FALSE(child.sees(mess));

  ASSERT_TRUE(playToTheEnd(child));
  child.wait(4);
  EXPECT_TRUE(child.heard("GirlBabySound_5.mp3"));
  EXPECT_LT(distance(placeOf("BabyBody_1.png"), {320, 215}), 3);
}

}  // namespace
}  // namespace daycare
