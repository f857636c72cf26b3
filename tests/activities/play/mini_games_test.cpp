/*
 * Tests the hub's robot, colour and paper games, and the folding rules directly as plain geometry.
 * The tests of the games use reach() to play up to a backdrop or tool, then make their own swipes
 * and look at pictures, lines, tags and sounds. Several depend on timing: they act before the hand
 * appears, or hold a part past the time when it is due. The settings gear serves in some of them
 * as the sign that no swipe is under way.
 */
#include "activities/play/mini_games.h"

#include <gmock/gmock.h>

#include <set>

#include "activities/play/paper_folds.h"
#include "support/play_through.h"

namespace daycare {
namespace {

using testing::IsEmpty;

constexpr const char* kFoldArrow = "Dyper_Animation_Arrow.png";
constexpr const char* kBrush = "CraftMiniGameBrush.png";
constexpr const char* kGear = "SettingItem1.png";

// Plays until the picture comes up, and waits for what surrounds it to settle.
void reach(Child& child, const std::string& picture) {
  ASSERT_TRUE(playUntil(child, [&] { return child.sees(picture).has_value(); })) << picture;
  child.wait(2.5);
}

Point placeOf(const Child& child, const std::string& picture) {
  return child.middle(child.sees(picture).value());
}

std::string paper(const Child& child) { return child.all("PaperCraftIm_*").at(0).file; }

// Reads the one character behind the stem, so "PaperCraftIm_3" and whatever follows gives 3. It
// works for designs of one digit.
int design(const Child& child) { return paper(child).at(std::string("PaperCraftIm_").size()) - '0'; }

// Counts direct children only, and leaves out lines that exist but are hidden.
int linesShownOn(const Node& parent) {
  return static_cast<int>(std::ranges::count_if(parent.children(), [](const auto& node) {
    return dynamic_cast<Lines*>(node.get()) && node->visible();
  }));
}

TEST(MiniGames, OnlyTheArmedItemOpensAndEachShowsItsResult) {
  Child child({.start = "MiniGameView"});
  child.tap({490, 575});
  child.wait(1);
  for (const Point notYet : {Point{168, 611}, {198, 291}}) child.tap(notYet);
  // Covers the tap at {490, 575} as well, which came before any item was armed.
  EXPECT_FALSE(child.heard("ButtonTap.mp3"));
  EXPECT_EQ(linesShownOn(*child.sees("MiniGameMacheBoard.png")->node), 0);

  reach(child, "CraftMiniGameBG.png");
  // Read while the paper is on the table, for comparison with the figure that the hub shows at the
  // end.
  const int made = design(child);
  ASSERT_TRUE(playToTheEnd(child));
  // Finished items must stay shut: the counts below are still three openings and one completion.
  for (const Point solved : {Point{516, 511}, {168, 611}, {198, 291}}) child.tap(solved);
  child.wait(3);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "pop_up_open.mp3"), 3);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"), 1);
  EXPECT_TRUE(child.sees("MiniGameViewRobet_1.png"));
  EXPECT_EQ(linesShownOn(*child.sees("MiniGameMacheBoard.png")->node), 3);
  EXPECT_TRUE(child.sees(numbered("MiniGamePaperCraft_%d.png", made)));
}

TEST(MiniGames, TenVisitsShowEveryBoardAndFourEveryDesign) {
  // One Child lives through all ten visits and just the scene is replaced, so the choice of board
  // and design is followed from visit to visit. Ten different names in ten visits leave no room
  // for a repeat.
  Child child({.start = "MiniGameView"});
  std::set<std::string> boards;
  std::set<std::string> designs;
  for (int visit = 1; visit <= 10; ++visit) {
    boards.insert(child.sees("ColorMatchImages_*_1.png").value().file);
    ASSERT_TRUE(playToTheEnd(child)) << "stuck at: " << child.currentStep();
    if (visit <= 4) designs.insert(child.sees("MiniGamePaperCraft_*").value().file);
    director().replaceScene(MiniGameView::createScene);
    child.wait(0.1);
  }
  EXPECT_EQ(boards.size(), 10);
  EXPECT_EQ(designs.size(), 4);
  EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
}

TEST(RobotAssembly, TheHandLeadsFromTheArmToItsSlotOnEveryScreen) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "MiniGameView"});
    reach(child, "RobbatMatchBg.png");
    child.followHint();
    EXPECT_TRUE(child.sees("RobbatPart_1_1.png", 1)) << screen.width;
  }
}

TEST(RobotAssembly, APartFitsItsOwnSlotOnlyAndTheLastFourWaitForTheFirstThree) {
  Child child({.start = "MiniGameView"});
  reach(child, "RobbatMatchBg.png");
  // The way leads round by the right and the top and ends at {311, 531}, a place that does not
  // take part 2. It must go back to the tray and be armed again.
  child.carry({placeOf(child, "RobbatSPPenalThumb_2.png"), {600, 200}, {600, 893}, {310, 893}, {311, 531}});
  child.wait(0.8);
  EXPECT_THAT(child.all("RobbatPart_*_1.png"), IsEmpty());
  EXPECT_TRUE(child.armed("RobbatSPPenalThumb_2.png"));

  // The order is reversed to show that these three may go in as she likes. Before each of them the
  // last four must still be out of sight.
  for (const int part : {3, 2, 1}) {
    EXPECT_FALSE(child.sees("RobbatSPPenalThumb_[4-7].png"));
    child.carry({placeOf(child, numbered("RobbatSPPenalThumb_%d.png", part)),
                 placeOf(child, numbered("RobbatPart_%d_2.png", part))});
    child.wait(2.5);
  }
  EXPECT_EQ(child.all("RobbatSPPenalThumb_*", kArmed).size(), 4);
}

TEST(RobotAssembly, NoHandPointsAtAnArmThatIsAlreadyTaken) {
  Child child({.start = "MiniGameView"});
  ASSERT_TRUE(playUntil(child, [&] { return child.sees("RobbatSPPenalThumb_1.png").has_value(); }));
  // Short enough to take the arm before its hand has come. The 2 s after the drop then give a late
  // hand time to show itself.
  child.wait(0.1);
  child.down({166, 100});
  child.move({149, 509});
  child.up();
  child.wait(2);
  EXPECT_TRUE(child.sees("RobbatPart_1_1.png", 1));
  EXPECT_FALSE(child.hint());
}

// The hand for the arm falls due while she holds a part. It comes once that part has flown back or fitted,
// and it leads the arm home.
TEST(RobotAssembly, TheArmsHandWaitsForThePartInHerHand) {
  struct Case {
    int part;
    Point letGoAt;
  };
  // Part 1 is let go in an empty place and flies back; part 2 is let go at its own slot and fits.
  // In both cases the arm is still to be placed.
  for (const Case held : {Case{1, {600, 600}}, Case{2, {375, 324}}}) {
    SCOPED_TRACE(held.part);
    Child child({.start = "MiniGameView"});
    const std::string thumbnail = numbered("RobbatSPPenalThumb_%d.png", held.part);
    ASSERT_TRUE(playUntil(child, [&] { return child.sees("RobbatMatchBg.png").has_value(); }));
    // An armed thumbnail may still be sliding in, so the test also waits for its actions to end
    // before it reads the place.
    ASSERT_TRUE(child.waitUntil(
        [&] {
          const auto there = child.armed(thumbnail);
          return there && !there->node->hasActions();
        },
        5));
    child.down(placeOf(child, thumbnail));
    child.move({590, 250});
    // Long enough for the hand to have come if nothing were held.
    child.wait(1.5);
    EXPECT_FALSE(child.hint());
    child.move(held.letGoAt);
    child.up();
    ASSERT_TRUE(child.waitUntil([&] { return child.hint() && child.mayTouch(); }, 3));
    child.followHint();
    EXPECT_TRUE(child.sees("RobbatPart_1_1.png", 1));
  }
}

TEST(ColorMatch, ALineJoinsItsOwnPartnerOnlyAndOnlyOnce) {
  Child child({.start = "MiniGameView"});
  reach(child, "ColorMatchBgBoard.png");
  // The lines are children of the popup that holds the board, so that is where they are counted.
  const Node& popup = *child.sees("ColorMatchBgBoard.png")->node->parent();
  const Point blob = placeOf(child, "ColorMatchColor_*_1.png");
  const Point thing = placeOf(child, "ColorMatchImages_*_1.png");

  // Passes over one wrong partner and ends on another; neither may leave a line.
  child.carry({blob, placeOf(child, "ColorMatchImages_*_3.png"), placeOf(child, "ColorMatchImages_*_2.png")});
  EXPECT_EQ(linesShownOn(popup), 0);
  EXPECT_TRUE(child.sees(kGear));
  child.wait(0.4);

  // Drawn from the thing to the colour, the reverse of the first attempt. Both ends are then
  // marked done.
  child.carry({thing, blob});
  EXPECT_EQ(linesShownOn(popup), 1);
  EXPECT_EQ(child.all("ColorMatch*", kDone).size(), 2);
  child.wait(0.6);
  // Touching either end again must not add a second line.
  for (const Point joined : {thing, blob}) child.tap(joined);
  EXPECT_EQ(linesShownOn(popup), 1);
}

TEST(PaperFolds, DistancesAreStrictAndDriftCancels) {
  struct Case {
    int design;
    int fold;
    Point swipe;
    bool cancels;
    bool completes;
  };
  // The first three rows test one fold at its limits: a length of 200 is too short and 201 enough,
  // a drift of 50 is allowed and 51 cancels. The third row is true for both, so the two answers
  // are independent of each other.
  for (const Case& c : {Case{1, 1, {0, -200}, false, false},
                        {1, 1, {50, -900}, false, true},
                        {1, 1, {51, -201}, true, true},
                        {1, 2, {-50, -80}, false, false},
                        {1, 2, {-51, -101}, true, true},
                        {3, 6, {-26, -50}, false, true},
                        {4, 8, {-300, 51}, false, true},
                        {4, 8, {0, -51}, true, false}}) {
    // The table counts folds from 1, the list from 0.
    const Fold& fold = paperDesign(c.design).folds[c.fold - 1];
    SCOPED_TRACE(testing::Message() << c.design << '/' << c.fold << ": " << c.swipe.x << ", " << c.swipe.y);
    EXPECT_EQ(fold.cancelledBy(c.swipe), c.cancels);
    EXPECT_EQ(fold.completedBy(c.swipe), c.completes);
  }
}

TEST(PaperCraft, ASwipeThatDriftsOrStopsShortFoldsNothingAndTheArrowReturns) {
  Child child({.start = "MiniGameView"});
  reach(child, "CraftMiniGameBG.png");
  const std::string flat = paper(child);
  const HintHand::Hint hint = child.hint().value();

  child.down(hint.from);
  // Drifts 90 units sideways with the finger still down. The gear shows at once, and going on to
  // the right end afterwards must not rescue the swipe.
  child.move(hint.to + Point{90, 0});
  EXPECT_TRUE(child.sees(kGear));
  child.move(hint.to);
  child.up();
  EXPECT_TRUE(child.waitUntil([&] { return child.sees(kFoldArrow).has_value(); }, 0.8));

  // Straight, but only 15% of the way. The arrow is gone just after the finger lifts and has to
  // return within 1.1 s.
  child.drag(hint.from, hint.from + (hint.to - hint.from) * 0.15);
  EXPECT_FALSE(child.sees(kFoldArrow));
  EXPECT_TRUE(child.waitUntil([&] { return child.sees(kFoldArrow).has_value(); }, 1.1));
  // One comparison for both swipes: neither has changed the paper.
  EXPECT_EQ(paper(child), flat);
}

TEST(PaperCraft, EveryFoldIsMadeByAFingerThatGoesJustAsFarAsItsArrowSlowlyOrBriskly) {
  // Units per move, from a slow finger to a brisk one. Long strides could step across a fold's
  // limits between two moves.
  for (const double stride : {5, 30, 45}) {
    Child child({.start = "MiniGameView"});
    for (int visit = 1; visit <= kPaperDesigns; ++visit) {
      reach(child, "CraftMiniGameBG.png");
      for (const Fold& fold : paperDesign(design(child)).folds) {
        const std::string before = paper(child);
        const Point way = fold.arrowEnd - fold.arrowStart;
        const double length = distance(fold.arrowStart, fold.arrowEnd);
        child.down(fold.arrowStart);
        // Stops before the end, and the move after the loop lands on it exactly. A length of 100
        // with a stride of 45 gives 45, 90 and 100.
        for (double gone = stride; gone < length; gone += stride)
          child.move(fold.arrowStart + way * (gone / length));
        child.move(fold.arrowEnd);
        child.up();
        child.wait(0.6);
        // A fold shows as a new picture of the paper, so an unchanged name means that the swipe
        // made nothing.
        ASSERT_NE(paper(child), before) << "at " << stride << " units a tick";
      }
      director().replaceScene(MiniGameView::createScene);
      child.wait(0.1);
    }
  }
}

TEST(PaperFolds, ALeapRightOverASlantingFoldMakesNothing) {
  const Fold& ear = paperDesign(1).folds[1];
  // A move is judged by where it starts as well as where it ends. The short step onwards from
  // {-75, -45} makes the fold; a single move from the start to {-101, -101} does not.
  EXPECT_TRUE(ear.completedBetween({-75, -45}, {-105, -65}));
  EXPECT_FALSE(ear.completedBetween({}, {-101, -101}));
}

TEST(PaperCraft, AfterTheLastFoldATouchStartsNoSwipe) {
  Child child({.start = "MiniGameView"});
  reach(child, kBrush);
  // Near the place where the last fold's swipe began. If that fold were still live, this touch
  // would start it, and the hand or the gear would be gone.
  child.down(paperDesign(design(child)).folds.back().arrowStart + Point{20, 20});
  EXPECT_TRUE(child.hint() && child.sees(kGear));
  child.up();
  child.wait(2);
  EXPECT_FALSE(child.sees(kFoldArrow));
}

TEST(PaperCraft, PaintingTakes127MovesOverTheFigureInAnyNumberOfGoes) {
  Child child({.start = "MiniGameView"});
  reach(child, kBrush);
  const auto paintAt = [&](Point spot, int moves) {
    child.down({180, 175});
    // Shifts by one unit each time so that no two moves in a row share a point.
    for (int move = 0; move < moves; ++move) child.move(spot + Point{move % 2, 0});
    child.up();
    child.wait(0.9);
  };
  // Away from the figure, where even 200 moves count for nothing.
  paintAt({500, 60}, 200);
  EXPECT_FALSE(child.heard("cream.mp3"));
  paintAt({365, 461}, 126);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "cream.mp3"), 2);
  EXPECT_TRUE(child.armed(kBrush) && child.hint());
  // The 127th move over the figure, in a touch of its own, finishes the painting: the earlier 126
  // were kept when the finger lifted.
  paintAt({365, 461}, 1);
  EXPECT_TRUE(child.heard("Sparkle68.mp3"));
}

}  // namespace
}  // namespace daycare
