/*
 * Plays the second park, with its slider, roundabout and up-down, by following the hint hand or by
 * dragging the girl to chosen points, and checks the sounds, the hints and where she ends up. The
 * rides already used are kept in a pool that the app remembers between visits. visitAfter marks
 * rides in that pool before the scene is created, which leaves a test with just the ride it is
 * about. enterRide then has to answer the wish before the girl can be picked up.
 */
#include "alternative/second_park/second_park.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/play_through.h"

namespace daycare {
namespace {

using Kind = Trace::Kind;

constexpr const char* kGirl = "MGGirlBabyBody.png";

// This is the app's own pool and not a copy, so a mark made here is seen by the scene, and the
// other way round.
NoRepeatPool& ridden() { return app().remembered<SecondParkRides>().Parkbools; }

// A visit after these rides have been finished.
Child::Options visitAfter(std::vector<Attraction> rides) {
  // The rides are captured by value because the function runs after visitAfter has returned. The
  // marks come before createScene, so the scene finds them when it is made.
  return {.scene = [rides] {
    for (const Attraction ride : rides) ridden().markUsed(ride);
    return ParkView1::createScene();
  }};
}

bool waitForHint(Child& child) {
  return child.waitUntil([&] { return child.hint() && child.mayTouch(); }, 15);
}

// Taps the wish, and waits until the girl can be picked up.
void enterRide(Child& child) {
  // A failed ASSERT leaves only this helper. The test then goes on, and usually fails again at the
  // next step that needs the girl or a hint.
  ASSERT_TRUE(waitForHint(child));
  child.followHint();
  ASSERT_TRUE(waitForHint(child));
}

Point girlAt(const Child& child) { return child.sees(kGirl).value().box.centre(); }

TEST(SecondPark, TheHandLeadsThroughEachRideForItsNumberOfCyclesWithoutAMiss) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "ParkView1"});
    ASSERT_TRUE(playToTheEnd(child));
    // A ride sounds once a cycle, so these counts are the numbers of cycles: five slides, then
    // four of each of the others.
    EXPECT_EQ(child.count(Kind::kSound, "SliderSound.mp3"), 5);
    EXPECT_EQ(child.count(Kind::kSound, "WeelSoundEffect.mp3"), 4);
    EXPECT_EQ(child.count(Kind::kSound, "GymSound_3.mp3"), 4);
    EXPECT_FALSE(child.heard("Panel Exit.mp3")) << screen.width;
    EXPECT_LT(distance(girlAt(child), ParkGirl::kOnTheLawn), 25);
    // Once the third ride is done the pool is empty again, so the next visit starts with all
    // three.
    EXPECT_FALSE(ridden().used(kSlider) || ridden().used(kRoundabout) || ridden().used(kUpDown));
  }
}

// The arrows bob. She lets go of the girl where the hand lets go, however fast she gets there and at
// whatever moment of the bob.
TEST(SecondPark, TheHandsWayOntoEachRideSeatsHerAtEveryMomentOfTheArrowsBob) {
  // Each ride is paired with the other two, which are marked as used so that the wish can only be
  // for this one.
  const std::pair<const char*, std::vector<Attraction>> rides[]{{"slider", {kRoundabout, kUpDown}},
                                                                {"roundabout", {kSlider, kUpDown}},
                                                                {"up-down", {kSlider, kRoundabout}}};
  for (const auto& [ride, others] : rides) {
    for (const int moves : {10, 20, 30, 45}) {
      // The ticks go through one whole bob in steps of two. At 60 ticks a second, tick 30 starts
      // the drag half a second later than tick 0.
      for (int tick = 0; tick < Child::kBobTicks; tick += 2) {
        SCOPED_TRACE(testing::Message() << ride << ", " << moves << " moves, " << tick << " ticks late");
        Child child(visitAfter(others));
        enterRide(child);
        child.wait(tick / 60.0);
        // The hint is taken after the wait, so it holds the hand's way at this moment of the bob.
        const HintHand::Hint hint = child.hint().value();
        child.down(hint.from);
        // The factor 1.0 keeps the division out of whole numbers, where every step but the last
        // would be 0. The last step lands exactly on the hand's end point.
        for (int i = 1; i <= moves; ++i) child.move(hint.from + (hint.to - hint.from) * (1.0 * i / moves));
        child.up();
        EXPECT_EQ(child.activity()->drag().returns(), 0);
      }
    }
  }
}

TEST(SecondPark, ALaterVisitOffersOnlyTheRideThatIsLeftAndFillsItsBar) {
  Child child(visitAfter({kSlider, kRoundabout}));
  ASSERT_TRUE(playUntil(child, [] { return ridden().used(kUpDown); }));
  // With two rides used before the visit, the one that is left has to bring the bar to its end.
  EXPECT_NEAR(dynamic_cast<const ProgressBar&>(*child.sees("LodingPrgressUp.png")->node).percent(), 100, 0.5);
  EXPECT_TRUE(child.waitUntil([&] { return child.heard("ViewComplateSound.mp3"); }, 3.2));
  EXPECT_EQ(child.count(Kind::kSound, "pop_up_open.mp3"), 1);
}

TEST(SecondPark, WithEveryRideUsedUpSheStartsAfreshAndHasAWish) {
  Child child(visitAfter({kSlider, kRoundabout, kUpDown}));
  ASSERT_TRUE(waitForHint(child));
  EXPECT_TRUE(child.armed("MGPlayThingPopup_*"));
  ASSERT_TRUE(playToTheEnd(child));
  EXPECT_EQ(child.count(Kind::kSound, "pop_up_open.mp3"), 3);
}

TEST(SecondPark, LetGoAfterASlideSheFliesBackToItsFoot) {
  Child child(visitAfter({kRoundabout, kUpDown}));
  enterRide(child);
  child.followHint();
  ASSERT_TRUE(waitForHint(child));
  // The girl is let go away from any target, and half a second is enough for her flight back.
  child.drag(girlAt(child), {560, 500});
  child.wait(0.5);
  EXPECT_LT(distance(girlAt(child), {300, 270}), 5);
  ASSERT_TRUE(waitForHint(child));
  EXPECT_EQ(child.hint()->from, Point(270, 241));
}

TEST(SecondPark, SheRidesUprightInTheSeatThatSheWasDroppedOn) {
  // These points lie at the three arrows of the roundabout, one for each seat.
  for (const Point arrow : {Point{524, 625}, Point{118, 568}, Point{311, 861}}) {
    Child child(visitAfter({kSlider, kUpDown}));
    enterRide(child);
    child.down(girlAt(child));
    EXPECT_EQ(child.all("common_ArrowIndication.png").size(), 3U);
    child.move(arrow);
    child.up();
    EXPECT_FALSE(child.sees("common_ArrowIndication.png"));
    ASSERT_TRUE(waitForHint(child));
    const Point seat = girlAt(child);
    EXPECT_LT(distance(seat, arrow), 45);

    child.followHint();
    child.wait(1.5);
    // Points a quarter turn apart on a circle are the radius times the root of 2 from each other:
    // 214 * 1.414 is about 303.
    EXPECT_NEAR(distance(girlAt(child), seat), 214 * std::sqrt(2), 40) << "a quarter turn";
    // The d of the transform is her height scale times the cosine of her turn. It would fall
    // towards 0 if she tilted with the wheel.
    EXPECT_NEAR(child.sees(kGirl)->node->worldTransform().d, 0.45, 0.01) << "upright, at her seated size";
    ASSERT_TRUE(waitForHint(child));
    EXPECT_LT(distance(girlAt(child), seat), 21) << "no more than a hop";
  }
}

TEST(SecondPark, LetGoBesideTheRoundaboutAllThreeArrowsHide) {
  Child child(visitAfter({kSlider, kUpDown}));
  enterRide(child);
  child.drag(girlAt(child), {200, 200});
  EXPECT_FALSE(child.sees("common_ArrowIndication.png"));
}

}  // namespace
}  // namespace daycare
