/*
 * Checks a baby figure by what can be seen and heard of it: the pose of its parts, the pictures on
 * the screen and the sounds played. Its tests build a Child around a GirlScene with a chosen
 * repertoire and let simulated time pass with child.wait. girl() looks the figure up in the
 * director's current scene, so it needs a living Child. The last test draws from a number pool
 * instead.
 */
#include <gmock/gmock.h>

#include "kit/figure/figure_scene.h"
#include "kit/no_repeat_pool.h"
#include "support/child.h"

namespace daycare {
namespace {

constexpr Point kHome{320, 400};
constexpr Point kEyesAtRest{181, 117};

struct GirlScene : FigureScene {
  explicit GirlScene(std::vector<Reaction> repertoire) : FigureScene({.backdrop = "PottyViewBG.png"}) {
    addGirl({.at = kHome, .repertoire = std::move(repertoire)});
  }
};

Driver::Options with(std::vector<Reaction> repertoire) {
  // The factory holds its own copy of the list, because it runs after this function has returned.
  return {.scene = [repertoire] { return std::make_unique<GirlScene>(repertoire); }};
}

BabyFigure& girl() { return dynamic_cast<GirlScene&>(*director().scene()).girl(); }

// Eight parts give 24 numbers in a fixed order, so two poses compare one to one. The eyeballs are
// left out because they glance about while the rest of her is still.
std::vector<float> pose() {
  const FigureParts& parts = girl().parts();
  std::vector<float> numbers;
  for (const Sprite* part : {parts.body, parts.face, parts.leftForearm, parts.rightForearm, parts.leftLeg,
                             parts.rightLeg, parts.leftEyebrow, parts.rightEyebrow}) {
    numbers.insert(numbers.end(), {part->position().x, part->position().y, part->rotation()});
  }
  return numbers;
}

TEST(BabyFigure, EachReactionEndsWhereItBeganRestsFiveSecondsAndComesAgain) {
  using enum Reaction;
  const std::vector<std::pair<Reaction, double>> lengths{
      {kHop, 1.2},     {kCrySway, 1.5},    {kSmileSway, 1.5},   {kArmSwing, 3.5}, {kLegKick, 1.2},
      {kArmPump, 1.2}, {kHeadTiltLeft, 2}, {kHeadTiltRight, 2}, {kSleepyNod, 2.2}};
  for (const auto& [reaction, seconds] : lengths) {
    SCOPED_TRACE(static_cast<int>(reaction));
    Child child(with({reaction}));
    const auto atRest = testing::Pointwise(testing::FloatNear(0.01F), pose());
    girl().CharcterAnimation();
    // For kHop a round lasts 6.2 seconds: moving at 0.1, back in place at 1.2, still there at 6.1,
    // and the last 0.1 leads into the next hop.
    for (int round = 0; round < 3; ++round) {
      child.wait(0.1);
      EXPECT_THAT(pose(), testing::Not(atRest));
      child.wait(seconds - 0.1);
      EXPECT_THAT(pose(), atRest);
      child.wait(4.9);
      EXPECT_THAT(pose(), atRest);
      child.wait(0.1);
    }
    EXPECT_FALSE(child.heard("GirlBabySound_5.mp3"));
  }
}

TEST(BabyFigure, ACelebrationWaitsForTheNextReactionAndComesOnce) {
  Child child(with({Reaction::kLegKick}));
  girl().CharcterAnimation();
  girl().celebrate();
  // A kick of 1.2 seconds and a rest of 5 put the next turn at 6.2, so 6.1 is just before the
  // celebration and 6.5 is 0.3 into it.
  child.wait(6.1);
  EXPECT_FALSE(child.heard("GirlBabySound_5.mp3"));
  child.wait(0.4);
  EXPECT_NEAR(girl().body().position().y, kHome.y + 20, 0.1);
  EXPECT_TRUE(child.sees("BabyLips_Smily_1.png"));
  child.wait(20);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "GirlBabySound_5.mp3"), 1);
}

TEST(BabyFigure, StoppedWhileNoddingOffSheOpensHerEyesAndEveryChainEnds) {
  Child child(with({Reaction::kSleepyNod}));
  girl().CharcterAnimation();
  // The second call may not leave a chain that outlives the single StopAnimation; her head would
  // turn again within the 20 seconds watched.
  girl().CharcterAnimation();
  child.wait(1);
  ASSERT_TRUE(child.sees("BabyEyeblink_1.png"));
  girl().StopAnimation();
  EXPECT_FALSE(child.sees("BabyEyeblink_1.png"));
  EXPECT_FALSE(child.waitUntil([] { return girl().face().rotation() != 0; }, 20));
}

TEST(BabyFigure, HerEyesLeaveAGlanceForTheFingerAndGoBackAfterwards) {
  Child child(with({}));
  const Sprite& eyes = *girl().parts().eyeballs;
  child.wait(2.5);
  EXPECT_NE(eyes.position(), kEyesAtRest);
  child.down({300, 200});
  EXPECT_EQ(eyes.position(), kEyesAtRest);
  child.move({400, 500});
  child.move({400, 1050});
  // A glance came within 2.5 seconds before, so eyes still on the finger after 6 show that it
  // holds glances off.
  child.wait(6);
  EXPECT_LT(distance(eyes.position(), kEyesAtRest + Point{3, 9}), 0.01);
  child.up();
  child.wait(1.4);
  EXPECT_EQ(eyes.position(), kEyesAtRest);
  child.wait(0.5);
  EXPECT_NE(eyes.position(), kEyesAtRest);
}

TEST(NoRepeatPool, GivesEveryNumberOnceBeforeAnyComesAgain) {
  Child child(with({}));
  NoRepeatPool pool(4);
  for (int round = 0; round < 5; ++round) {
    const std::vector drawn{pool.drawAndUse(), pool.drawAndUse(), pool.drawAndUse(), pool.drawAndUse()};
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3, 4));
  }
}

}  // namespace
}  // namespace daycare
