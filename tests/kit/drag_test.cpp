/*
 * Drives a scene with one ball through a simulated finger and checks when the ball lands, when it
 * goes back and whether the scene still works afterwards. Several tests share one path: pickUp
 * carries the ball part of the way, the test breaks off the touch in its own manner, and
 * expectBackAndUsable checks the return and carries the ball again. The scene's counters, drops
 * and returns, tell the outcome. The rest try locks, gestures and rubbing.
 */
#include <gmock/gmock.h>

#include "kit/rubbing.h"
#include "shell/application.h"
#include "support/play_through.h"

namespace daycare {
namespace {

constexpr Point kHome{150, 200};
constexpr Point kTarget{450, 700};

// A ball to be carried to an arrow.
struct BallScene : ActivityScene {
  BallScene() : ActivityScene({.backdrop = "PottyViewBG.png"}) {
    drag().offer({.item = ball,
                  .arrowAt = kTarget,
                  .onDrop = [this] { ++drops; },
                  .onReturned = [this] { ++returns; }});
  }

  // Members are initialised before the constructor's body runs, so the ball already exists when
  // the body offers it to drag().
  Sprite& ball = uiLayer().addSprite("PottyViewBall.png", kHome);
  int drops = 0;
  int returns = 0;
};

class DragTest : public testing::Test {
 protected:
  BallScene& scene() { return dynamic_cast<BallScene&>(*director().scene()); }

  void pickUp() {
    child.wait(2);
    child.down(kHome);
    child.move({150, 500});
    // The picture is out of sight while the ball is held and back once it is let go. A failure
    // here leaves only pickUp, not the calling test.
    ASSERT_FALSE(child.sees("SettingItem1.png"));
  }

  void expectBackAndUsable() {
    child.wait(3);
    EXPECT_EQ(scene().returns, 1);
    EXPECT_LT(distance(scene().ball.position(), kHome), 0.1);
    EXPECT_TRUE(child.sees("SettingItem1.png"));
    EXPECT_FALSE(child.arrow());
    // Some tests get here with the finger still down. The count covers the whole test, so a drop
    // during the broken-off touch would show below as a second one.
    child.up();
    child.carryToArrow(kHome);
    EXPECT_EQ(scene().drops, 1);
  }

  Child child{{.scene = [] { return std::make_unique<BallScene>(); }}};
};

TEST_F(DragTest, LandsDuringTheMoveAndOnlyOnce) {
  pickUp();
  child.move(kTarget);
  EXPECT_EQ(scene().drops, 1);
  EXPECT_EQ(scene().ball.tag(), kIdle);
  child.wait(1.5);
  child.move(kTarget);
  child.up();
  child.wait(1);
  EXPECT_EQ(scene().drops, 1);
  EXPECT_EQ(scene().returns, 0);
}

// The arrow bobs up from its target and back. Whatever the moment of the bob at the pick-up and at the
// arrival, the foot of the arrow's box and the top of its bob both take the ball; just below the foot does
// not.
TEST(TargetArrowReach, IsTheWholeBobAtEveryMoment) {
  struct Case {
    const char* where;
    double above;  // from the probe's touching the arrow's foot
    bool lands;
  };
  constexpr Case kCases[]{{"the foot", 1, true},
                          {"the top of the bob", TargetArrow::kBob - 1, true},
                          {"below the foot", -1, false}};
  for (const Case& where : kCases) {
    for (int pickedUpAt = 0; pickedUpAt < Child::kBobTicks; pickedUpAt += 5) {
      for (int arrivesAfter = 0; arrivesAfter < Child::kBobTicks; arrivesAfter += 7) {
        SCOPED_TRACE(testing::Message() << where.where << ", " << pickedUpAt << " and " << arrivesAfter);
        Child child({.scene = [] { return std::make_unique<BallScene>(); }});
        auto& scene = dynamic_cast<BallScene&>(*director().scene());
        child.wait(2 + pickedUpAt / 60.0);
        child.down(kHome);
        child.wait(arrivesAfter / 60.0);
        // Boxes centred on one vertical line touch when their centres are half the sum of their
        // heights apart. With heights of 100 and 40 that is 70: the finger then goes 69 below the
        // target for above = 1, and 71 for above = -1.
        const double touching = (scene.arrow().box().size.height + scene.probe().box().size.height) / 2;
        child.move(kTarget - Point{0, touching - where.above});
        EXPECT_EQ(scene.drops, where.lands ? 1 : 0);
      }
    }
  }
}

TEST_F(DragTest, TheExitSoundOutlivesTheSilencing) {
  pickUp();
  playSound("Shower.mp3", Play::kLooping);
  child.up();
  EXPECT_THAT(child.sound().loopingEffects(), testing::IsEmpty());
  EXPECT_EQ(child.trace().back().text, "Panel Exit.mp3");
  expectBackAndUsable();
}

TEST_F(DragTest, AFingerLiftedDuringALockStillLetsGo) {
  pickUp();
  scene().InputLock(1);
  child.up();
  expectBackAndUsable();
}

TEST_F(DragTest, ANewFingerDoesNotInheritWhatTheLastOneHeld) {
  pickUp();
  scene().InputLock(1);
  // No lift comes before this second touch, which falls within the lock, away from the ball. After
  // 1.1 seconds the lock is over, yet the move to the target must not land the ball.
  child.down({600, 100});
  child.wait(1.1);
  child.move(kTarget);
  expectBackAndUsable();
}

TEST_F(DragTest, AFingerLiftedUnderTheQuitDialogStillLetsGo) {
  pickUp();
  app().state.IsQuitBool = true;
  child.up();
  child.wait(1);
  app().state.IsQuitBool = false;
  expectBackAndUsable();
}

TEST_F(DragTest, ATouchCutOffByTheBackgroundLetsGo) {
  pickUp();
  child.background();
  child.foreground();
  expectBackAndUsable();
}

TEST_F(DragTest, ATouchCutOffByTheListenerLockLetsGo) {
  pickUp();
  scene().setToucheOff(1, ActivityScene::Deaf::kEverything);
  expectBackAndUsable();
}

TEST_F(DragTest, LocksOverlapButAListenerLockReplacesTheLast) {
  // This lock ends at 1.0 and the next, set at 0.2, at 0.9. Still shut at 0.95 and open at 1.0,
  // the scene obeys the later end and does not add the two up.
  scene().InputLock(1);
  child.wait(0.2);
  scene().InputLock(0.7);
  child.wait(0.75);
  EXPECT_FALSE(child.mayTouch());
  child.wait(0.05);
  EXPECT_TRUE(child.mayTouch());

  scene().setToucheOff(2);
  scene().setToucheOff(0.5);
  EXPECT_FALSE(child.mayTouch());
  child.wait(0.5);
  EXPECT_TRUE(child.mayTouch());
}

// The offers own their gestures, and a gesture's own callbacks may replace or withdraw it while it runs.
TEST_F(DragTest, AGestureThatReplacesAndWithdrawsItselfStillHearsItsTouchToTheEnd) {
  Gestures& gestures = scene().gestures();
  int moves = 0;
  int releases = 0;
  int others = 0;
  const auto other = [&](const Touch&) { ++others; };
  gestures.offer({.item = scene().ball,
                  .onBegin = [&](const Touch&) { gestures.offer({.item = scene().ball, .onBegin = other}); },
                  .onMove =
                      [&](const Touch&) {
                        ++moves;
                        gestures.withdraw(scene().ball);
                      },
                  .onRelease =
                      [&](const Touch&) {
                        ++releases;
                        gestures.offer({.item = scene().ball, .onBegin = other});
                      }});
  child.wait(2);
  child.down(kHome);
  child.move(kHome + Point{20, 0});
  child.move(kHome + Point{40, 0});
  EXPECT_TRUE(gestures.underWay());
  child.up();
  // Both moves count although the first withdrew the item: a touch stays with the callbacks it
  // began with.
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(gestures.underWay());

  // What the release offered is what the next finger finds.
  child.tap(kHome);
  EXPECT_EQ(others, 1);
}

TEST_F(DragTest, RubbingIsDoneOneMoveAfterTheThresholdAndItsSoundIsSpacedOut) {
  const RubFill wipe{.step = -2, .threshold = 6};
  scene().ball.setOpacity(6);
  EXPECT_FALSE(wipe.rub(scene().ball));
  EXPECT_TRUE(wipe.rub(scene().ball));
  // Two steps of -2 would only take 6 down to 2, so the rub that finishes clears the rest at once.
  EXPECT_EQ(scene().ball.opacity(), 0);

  OpacityTimer timer("ShooShound.mp3", 3.58);
  // Asked at every tick for 10 seconds, the timer sounds at about 0, 3.58 and 7.16; the next would
  // come at 10.74.
  child.afterTick = [&] { timer.play(); };
  child.wait(10);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ShooShound.mp3"), 3);
}

}  // namespace
}  // namespace daycare
