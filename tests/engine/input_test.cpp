/*
 * Feeds fingers and keys to the game's input and checks who hears them, then does the same with a
 * scroll view and checks its offset. Listeners write to one shared string, so the order among them
 * is tested along with the events themselves. Moves wait for a tick before they are delivered,
 * which is why the helpers tick before reading a result. Scene changes also take effect at ticks,
 * so the tests that cover a scene tick after each change.
 */
#include "engine/scroll_view.h"
#include "fixtures/bare_engine.h"

namespace daycare {
namespace {

// Writes down what it hears: its name, then v for down, > and x for a move, ^ for up, k for a key.
class Listener : public Node {
 public:
  Listener(std::string name, std::string& heard) : name_(std::move(name)), heard_(heard) {
    setTouchEnabled(true);
    setKeysEnabled(true);
  }

  // The answer to a touch going down. A listener that says false hears neither the moves nor the
  // end of that touch.
  bool claims = true;
  // Runs inside the handler for down, so a test can change the scene while the touch is still
  // being handed round.
  Callback whenTouched = [] {};

 private:
  void hear(const std::string& what) { heard_ += name_ + what + " "; }
  bool onTouchesBegan(const Touch&) override {
    hear("v");
    whenTouched();
    return claims;
  }
  void onTouchesMoved(const Touch& touch) override {
    hear(">" + std::to_string(std::lround(touch.delta().x)));
  }
  void onTouchesEnded(const Touch&) override { hear("^"); }
  void onKeyReleased(Key) override { hear("k"); }

  std::string name_;
  std::string& heard_;
};

class Touches : public BareEngine {
 protected:
  Listener& listener(const std::string& name) { return scene().add<Listener>(name, heard_); }

  // Ticks to deliver pending moves, then empties the record, so that the next expectation starts
  // from nothing.
  std::string heard() {
    tick();
    return std::exchange(heard_, {});
  }

  std::string stroke() {
    input.touchDown({0, 0});
    input.touchMove({5, 0});
    input.touchUp();
    return heard();
  }

  Input& input = game.input();

 private:
  std::string heard_;
};

TEST_F(Touches, GoFrontToBackToAllWhoClaimThemUntilOneSwallows) {
  // The node added last is in front, so c hears first; it does not claim the touch and gets no
  // move. Once b swallows, a hears nothing until its global z puts it ahead of both.
  Listener& a = listener("a");
  Listener& b = listener("b");
  listener("c").claims = false;
  EXPECT_EQ(stroke(), "cv bv av b>5 a>5 b^ a^ ");

  b.setSwallowsTouches(true);
  EXPECT_EQ(stroke(), "cv bv b>5 b^ ");

  a.setGlobalZ(1);
  EXPECT_EQ(stroke(), "av cv bv a>5 b>5 a^ b^ ");
}

TEST_F(Touches, MovesAreMergedToOneATick) {
  listener("a");
  input.touchDown({0, 0});
  // The one move reported covers the whole way from the down at 0 to 30, not the last 28.
  for (const int x : {1, 2, 30}) input.touchMove(Point(x, 0));
  EXPECT_EQ(heard(), "av a>30 ");
}

TEST_F(Touches, ANewFingerTakesOverFromARestingOne) {
  constexpr Input::Finger kWrist = 1;
  constexpr Input::Finger kFinger = 2;
  listener("a");
  input.touchDown({0, 0}, kWrist);
  // The resting finger's touch is ended before the new one begins, so a listener has one touch at
  // a time. What the wrist does later is ignored, and the 3 is measured from 100, where the second
  // finger came down.
  input.touchDown({100, 0}, kFinger);
  EXPECT_EQ(heard(), "av a^ av ");

  input.touchMove({9, 0}, kWrist);
  input.touchUp(kWrist);
  input.touchMove({103, 0}, kFinger);
  EXPECT_EQ(heard(), "a>3 ");
}

TEST_F(Touches, ThatAreInterruptedGetNoFurtherEvents) {
  Listener& a = listener("a");
  // Each interruption must end the current touch yet leave the game ready for the next pass, which
  // begins with a new down.
  const std::map<std::string, Callback> interruptions{
      {"cancelled", [&] { input.touchCancel(); }},
      {"listener off and on", [&] { a.setTouchEnabled(false), a.setTouchEnabled(true); }},
      {"dispatching off and on", [&] { input.setEnabled(false), input.setEnabled(true); }},
      {"background", [&] { game.pause(), game.resume(); }},
      {"covered", [&] {
         game.pushScene([] { return std::make_unique<Scene>(); });
         tick();
         game.popScene();
         tick();
       }}};
  for (const auto& [name, interrupt] : interruptions) {
    input.touchDown({0, 0});
    EXPECT_EQ(heard(), "av ") << name;
    interrupt();
    input.touchMove({5, 0});
    input.touchUp();
    EXPECT_EQ(heard(), "") << name;
  }
}

TEST_F(Touches, AHandlerMayRemoveItselfAndThoseBehindIt) {
  Listener& a = listener("a");
  Listener& b = listener("b");
  // a is behind b and is gone before its turn comes; b, removed in its own handler, gets no move
  // or end.
  b.whenTouched = [&] { a.remove(), b.remove(); };
  EXPECT_EQ(stroke(), "bv ");
}

TEST_F(Touches, InTheBackgroundOrInAFadeAreNotKeptForLater) {
  listener("a");
  game.pause();
  input.keyReleased(Key::kBack);
  // stroke() ticks and empties the record itself. The check after resume() therefore looks for
  // input that was stored and delivered late.
  stroke();
  game.resume();
  EXPECT_EQ(heard(), "");

  game.replaceScene([] { return std::make_unique<Scene>(); }, 1);
  tick();
  input.keyReleased(Key::kBack);
  EXPECT_EQ(stroke(), "");
}

class Scrolling : public BareEngine {
 protected:
  // Content 1200 wide in a view 400 wide lets the offset run from 0 down to -800.
  Scrolling() { view.setContentSize({1200, 100}); }

  // Makes one move per tick, so fewer ticks mean a faster finger, and leaves the finger down until
  // letGo().
  void drag(double fromX, double toX, int ticks) {
    game.input().touchDown({fromX, 50});
    for (int i = 1; i <= ticks; ++i) {
      game.input().touchMove({std::lerp(fromX, toX, 1.0 * i / ticks), 50});
      tick();
    }
  }

  void letGo() {
    game.input().touchUp();
    // Time enough for a glide or a spring back to come to rest.
    wait(4);
  }

  Node& panel = scene().add<Node>();
  ScrollView& view = panel.add<ScrollView>(ScrollView::Direction::kHorizontal, Size{400, 100}, Point{});
};

TEST_F(Scrolling, FollowsTheFingerAndGlidesOnUnlessItHadRested) {
  drag(300, 200, 10);
  // The pause takes away the finger's speed, so the list stays at the 100 units it was dragged.
  // The second drag alone would reach -200; the rest is glide.
  wait(0.5);
  letGo();
  EXPECT_NEAR(view.offset(), -100, 0.01);

  drag(300, 200, 10);
  letGo();
  EXPECT_LT(view.offset(), -300);
}

TEST_F(Scrolling, SpringsBackFromBothEnds) {
  drag(100, 300, 10);
  EXPECT_GT(view.offset(), 0);
  letGo();
  EXPECT_NEAR(view.offset(), 0, 0.01);

  // 390 units in four ticks give enough speed to reach the far end, where the list must settle at
  // -800.
  drag(390, 0, 4);
  letGo();
  EXPECT_NEAR(view.offset(), -800, 0.01);
}

TEST_F(Scrolling, ATimedScrollArrivesUnlessAFingerCatchesIt) {
  view.scrollTo(-600, 1);
  wait(1);
  EXPECT_NEAR(view.offset(), -600, 0.01);

  view.scrollTo(0, 1);
  wait(0.5);
  // A touch that goes nowhere stops the scroll halfway between -600 and 0, and it does not go on
  // after the finger lifts.
  drag(100, 100, 1);
  letGo();
  EXPECT_NEAR(view.offset(), -300, 0.01);
}

TEST_F(Scrolling, AListOnAHiddenPanelStaysPut) {
  panel.hide();
  drag(300, 200, 10);
  EXPECT_EQ(view.offset(), 0);
}

}  // namespace
}  // namespace daycare
