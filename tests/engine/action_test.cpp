/*
 * Runs actions and schedules on nodes of a bare scene, moves time on by ticks of a sixtieth of a
 * second, and compares the node's state and the notes that callbacks left. The cases centre on
 * time: what is left of a tick when a step ends goes to the next step, and steps without length
 * take no tick of their own. Others let callbacks stop, replace or remove the very thing that is
 * running them.
 */
#include "fixtures/bare_engine.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public BareEngine {
 protected:
  Node& node = scene().add<Node>();
};

TEST_F(Actions, ALongChainDoesNotDrift) {
  // A round takes 0.025 s, or 1.5 ticks, so a thousand take 25 s, exactly 1500 ticks. If each step
  // were rounded up to a whole tick, the chain would need 2000.
  node.run(repeat(1000, delay(0.013), moveBy(0.012, {1, 0})), note("done"));
  tick(25 * 60 - 1);
  EXPECT_THAT(notes, IsEmpty());
  tick();
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_THAT(node.position(), IsAt(1000, 0));
}

TEST_F(Actions, StepsOfNoLengthRunInTheSameTickEvenOnAnotherNode) {
  Node& other = scene().add<Node>();
  // The callback starts a chain on another node, and that chain still gets as far as its first
  // step with a length, the move, within this tick.
  other.run(delay(0), note("first"), [&] { node.run(place({5, 5}), note("second"), moveBy(1, {60, 0})); });
  tick();
  EXPECT_THAT(notes, ElementsAre("first", "second"));
  EXPECT_THAT(node.position(), IsAt(5, 5));
}

TEST_F(Actions, AnEndlessRoundOfNoLengthRunsOnceATick) {
  // The round never uses up any time, so without a limit of one round a tick this would loop
  // without end.
  node.run(forever(note("round")));
  tick(3);
  EXPECT_EQ(notes.size(), 3);
}

TEST_F(Actions, TogetherEndsWithTheLongestAndCanBeRepeated) {
  // A round lasts as long as the 0.5 s turn, not the 0.2 s move, so two rounds take 1 s. The
  // rotation adds up to 800 and is not wrapped at 360.
  node.run(repeat(2, together(moveBy(0.2, {10, 0}), rotateBy(0.5, 400))), note("done"));
  wait(0.95);
  EXPECT_THAT(notes, IsEmpty());
  wait(0.05);
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_THAT(node.position(), IsAt(20, 0));
  EXPECT_FLOAT_EQ(node.rotation(), 800);
}

TEST_F(Actions, MovesCombineAndABobGoesOnWhereItsNodeIsPut) {
  node.run(moveTo(1, {100, 0}));
  node.run(jumpBy(1, {0, 40}, 30, 1));
  wait(0.5);
  // Halfway, moveTo has given x = 50, and jumpBy has given y = 20 of its 40 plus the full height
  // of 30.
  EXPECT_THAT(node.position(), IsAt(50, 50));
  wait(0.5);
  EXPECT_THAT(node.position(), IsAt(100, 40));

  node.run(forever(moveBy(0.5, {0, 20}), moveBy(0.5, {0, -20})));
  wait(0.25);
  node.setPosition({300, 300});
  wait(0.25);
  // The bob adds steps to wherever the node is: 10 more units in the second quarter second take
  // 300 to 310. An action that set positions from its own start would pull the node back.
  EXPECT_THAT(node.position(), IsAt(300, 310));
}

TEST_F(Actions, RotateToShortensTheWayByOneTurnOnce) {
  // The start is first brought within one turn, then a way longer than 180 loses 360 once. From 0
  // to 270 becomes -90; from 0 to 720 becomes 360, not 0; from 370 the turn starts at 10 and goes
  // to 30; from 350 to 10 the way of -340 becomes +20 and ends at 370.
  const struct {
    double from, to, halfway, end;
  } turns[] = {
      {0, 180, 90, 180}, {0, 270, -45, -90}, {0, 720, 180, 360}, {370, 30, 20, 30}, {350, 10, 360, 370}};
  for (const auto& turn : turns) {
    node.setRotation(turn.from);
    node.run(rotateTo(1, turn.to));
    wait(0.5);
    EXPECT_NEAR(node.rotation(), turn.halfway, 0.01) << turn.from << " to " << turn.to;
    wait(0.5);
    EXPECT_NEAR(node.rotation(), turn.end, 0.01) << turn.from << " to " << turn.to;
  }
}

TEST_F(Actions, EasingMayOvershootButEndsExactlyAndKeepsOpacityInRange) {
  node.setOpacity(0);
  node.run(together(scaleTo(1, 2), fadeTo(1, 255)).eased(Ease::kBackOut));
  wait(0.6);
  // The easing is past its goal here, so the scale exceeds 2, while the opacity is held at 255.
  EXPECT_GT(node.scaleX(), 2);
  EXPECT_EQ(node.opacity(), 255);
  wait(0.4);
  EXPECT_EQ(node.scaleX(), 2);
}

TEST_F(Actions, AnAnimationShowsEachPictureForItsTimeAndKeepsTheLast) {
  Sprite& sprite = scene().add<Sprite>();
  sprite.run(animate(0.1, {picture("a", 1, 1), picture("b", 1, 1)}));
  std::string seen;
  for (int i = 0; i < 14; ++i) {
    tick();
    seen += sprite.file();
  }
  // 0.1 s is six ticks. The sixth tick reaches the end of the first page and already shows b, so a
  // is seen five times; b then stays after the animation ends at tick 12.
  EXPECT_EQ(seen, "aaaaabbbbbbbbb");
}

// So that the next page can be decoded while this one shows: after the last, the first, as a flipbook is
// mostly played again. A picture set by hand expects nothing.
TEST_F(Actions, AnAnimationTellsWhichPictureItWillShowNext) {
  Sprite& sprite = scene().addSprite("", {320, 568});
  sprite.run(animate(0.1, {picture("a", 8, 8), picture("b", 8, 8), picture("c", 8, 8)}));
  std::string expected;
  for (const int ticks : {3, 6, 6}) {  // to the middle of each page
    tick(ticks);
    for (const Picture* picture : game.listForDrawing().expected()) expected += picture->name;
  }
  EXPECT_EQ(expected, "bca");
  sprite.setPicture("a");
  EXPECT_THAT(game.listForDrawing().expected(), IsEmpty());
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
  node.run(
      [&] {
        // Stopping drops the rest of the running chain, so "old" is not heard, but the action
        // started after it survives.
        node.stopActions();
        node.run(delay(0.1), note("new"));
      },
      note("old"));
  wait(1);
  EXPECT_THAT(notes, ElementsAre("new"));
  EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, ARemovedNodeStopsAtOnceAndIsDestroyedWhenTheTickEnds) {
  auto life = std::make_shared<int>();
  const std::weak_ptr watch = life;
  // The child's callback is now the sole owner of life, so watch expires exactly when that
  // callback is destroyed with its node.
  node.add<Node>().run([life = std::move(life), this] { notes.emplace_back("child"); });
  node.run(
      [&] {
        node.remove();
        // The child still exists while the removing callback runs, yet neither its own note nor
        // "after" may follow.
        notes.emplace_back(watch.expired() ? "gone" : "still there");
      },
      note("after"));
  tick();
  EXPECT_THAT(notes, ElementsAre("still there"));
  EXPECT_TRUE(watch.expired());
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Actions, AScheduleIsKnownByItsNameAndOutlastsStopActions) {
  node.schedule("beat", 0.1, note("old"));
  // Takes the place of the first "beat": two notes in 0.5 s, both "new".
  node.schedule("beat", 0.25, note("new"));
  node.stopActions();
  EXPECT_FALSE(node.hasActions());
  wait(0.5);
  EXPECT_THAT(notes, ElementsAre("new", "new"));

  // The interval fits many times into one tick, so unscheduling must also cancel the calls still
  // due in this tick.
  node.schedule("beat", 0.001, [&] {
    notes.emplace_back("last");
    node.unschedule("beat");
  });
  wait(1);
  EXPECT_THAT(notes, ElementsAre("new", "new", "last"));
}

TEST(Random, CoversBothEndsAndRepeatsWithItsSeed) {
  Random one(7);
  Random same(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int number = one.between(-1, 2);
    ASSERT_EQ(number, same.between(-1, 2));
    seen.insert(number);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace daycare
