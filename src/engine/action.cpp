/*
 * Turns what nodes do over time into steps that can be nested. A step's advance takes the time it
 * needs out of run.time and answers whether it has ended, so what one step leaves over goes to the
 * next. Tween drives a small struct with start and update by a Stretch clock. A step that ends
 * resets itself, which lets Repeat play it again.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action_step.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace daycare {
namespace {

// Sixty ticks must make a second, whatever the rounding.
constexpr double kTimeSlack = 1e-6;

// Derived must be the very class that inherits from this. Progress is copied too, so a step cloned
// halfway goes on from halfway.
template <class Derived>
class CopyableStep : public Action::Step {
 public:
  std::unique_ptr<Step> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class Instant final : public CopyableStep<Instant> {
 public:
  explicit Instant(std::function<void(Node&)> act) : act_(std::move(act)) {}

  bool advance(Run& run) override {
    act_(run.node);
    return true;
  }

 private:
  std::function<void(Node&)> act_;
};

// A change over time. `Change` is told when it starts, then how far along it is, from 0 to 1.
template <class Change>
class Tween final : public CopyableStep<Tween<Change>> {
 public:
  Tween(double seconds, Change change) : clock_(seconds), change_(std::move(change)) {}

  void setEase(Ease ease) override { ease_ = ease; }

  bool advance(Action::Step::Run& run) override {
    if (!started_) {
      change_.start(run.node);
      clock_.restart();
    }
    const bool ended = clock_.advance(run.time);
    // Once cleared, the flag makes the next advance call start again, so a repeated move by 10
    // sets out from where the last one stopped.
    started_ = !ended;
    // The end is exactly 1, whatever the ease, so the change lands on its target. A length of 0
    // gets there in its first advance.
    change_.update(run.node, ended ? 1.0 : applyEase(ease_, clock_.share()));
    return ended;
  }

 private:
  Stretch clock_;
  Change change_;
  Ease ease_ = Ease::kNone;
  bool started_ = false;
};

template <class Change>
Action tween(double seconds, Change change) {
  return Action(std::make_unique<Tween<Change>>(seconds, std::move(change)));
}

Action instant(std::function<void(Node&)> act) { return Action(std::make_unique<Instant>(std::move(act))); }

struct Wait {
  void start(Node&) {}
  void update(Node&, double) {}
};

// Follows whatever else moves the node meanwhile, so that moves combine.
struct Move {
  Point target;
  bool relative;
  double height = 0;
  int jumps = 0;
  Point from, way, last;

  void start(Node& node) {
    from = last = node.position();
    way = relative ? target : target - from;
  }
  void update(Node& node, double t) {
    // Each jump is a parabola that peaks at height. With 2 jumps, t = 0.25 gives withinJump 0.5
    // and thus the full height; t = 1 gives 0, so the node lands.
    const double withinJump = std::fmod(t * jumps, 1.0);
    // If this move last left the node at x = 5 and it now stands at 8, from shifts by 3, and a
    // moveTo ends 3 beyond its target.
    from = from + (node.position() - last);
    last = from + way * t + Point{0, 4 * height * withinJump * (1 - withinJump)};
    node.setPosition(last);
  }
};

struct Scale {
  double x, y, fromX, fromY;

  void start(Node& node) {
    fromX = node.scaleX();
    fromY = node.scaleY();
  }
  void update(Node& node, double t) { node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t)); }
};

struct Rotate {
  double degrees;
  bool relative;
  double from, way;

  void start(Node& node) {
    from = relative ? node.rotation() : std::fmod(node.rotation(), 360.0);
    way = relative ? degrees : degrees - from;
    // From 350 to 10 degrees way is -340, which becomes 20: the node turns the short way and ends
    // at 370.
    if (!relative && std::abs(way) > 180) way -= std::copysign(360.0, way);
  }
  void update(Node& node, double t) { node.setRotation(from + way * t); }
};

struct Fade {
  double opacity, from;

  void start(Node& node) { from = node.opacity(); }
  void update(Node& node, double t) {
    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
  }
};

struct Tint {
  Color tint, from;

  void start(Node& node) { from = node.tint(); }
  void update(Node& node, double t) {
    const auto mix = [t](double a, double b) {
      // Should t run past 1, a mix of 260 would wrap to 4 in eight bits without the clamp.
      return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(a, b, t)), 0L, 255L));
    };
    node.setTint({mix(from.r, tint.r), mix(from.g, tint.g), mix(from.b, tint.b)});
  }
};

struct Blink {
  int blinks;
  bool wasVisible;

  void start(Node& node) { wasVisible = node.visible(); }
  void update(Node& node, double t) {
    // Each blink hides the node for its first half and shows it for the second. A node that was
    // hidden before ends hidden.
    node.setVisible(t >= 1 ? wasVisible : std::fmod(t * blinks, 1.0) > 0.5);
  }
};

struct Progress {
  double percent, from;

  void start(Node& node) { from = dynamic_cast<ProgressBar&>(node).percent(); }
  void update(Node& node, double t) {
    dynamic_cast<ProgressBar&>(node).setPercent(std::lerp(from, percent, t));
  }
};

struct Flipbook {
  std::vector<PictureRef> pictures;

  void start(Node&) {}
  void update(Node& node, double t) {
    // With 4 pictures t = 0.5 gives frame 2, and the slack lifts 1.9999999 to 2 as well. At t = 1
    // the product is 4, hence the cap at 3. An empty list would make size() - 1 wrap.
    const std::size_t frame = std::min(
        static_cast<std::size_t>(std::max(0.0, t) * pictures.size() + kTimeSlack), pictures.size() - 1);
    auto& sprite = dynamic_cast<Sprite&>(node);
    sprite.setPicture(pictures[frame]);
    // After the last page the first, as most flipbooks are played again.
    sprite.expectPicture(pictures[(frame + 1) % pictures.size()]);
  }
};

template <class Derived>
class Group : public CopyableStep<Derived> {
 public:
  explicit Group(std::vector<Action> steps) : steps_(std::move(steps)) {}

  void setEase(Ease ease) override {
    for (Action& step : steps_) step.step().setEase(ease);
  }

 protected:
  std::vector<Action> steps_;
};

class Sequence final : public Group<Sequence> {
 public:
  using Group::Group;

  // With 0.016 s left, a delay of 0.01 ends and the next step gets 0.006 at once. The stop flag is
  // read before each step, as the one before may have caused the stop.
  bool advance(Run& run) override {
    for (; next_ < steps_.size(); ++next_) {
      if (run.stopped || !steps_[next_].step().advance(run)) return false;
    }
    next_ = 0;
    return true;
  }

 private:
  std::size_t next_ = 0;
};

class Together final : public Group<Together> {
 public:
  using Group::Group;

  // Each step works on its own copy of the time, and the smallest rest is passed on: steps of 0.01
  // and 0.015 s in a tick of 0.016 leave 0.001. Steps that ended in earlier ticks have no say in
  // it.
  bool advance(Run& run) override {
    ended_.resize(steps_.size());
    const double time = run.time;
    for (std::size_t i = 0; i < steps_.size() && !run.stopped; ++i) {
      if (ended_[i]) continue;
      Run own{run.node, run.stopped, time};
      ended_[i] = steps_[i].step().advance(own);
      run.time = std::min(run.time, own.time);
    }
    if (std::ranges::count(ended_, false) > 0) return false;
    // Otherwise the next round would find every step already ended and play none.
    ended_.clear();
    return true;
  }

 private:
  std::vector<bool> ended_;
};

class Repeat final : public CopyableStep<Repeat> {
 public:
  Repeat(int times, Action action) : times_(times), action_(std::move(action)) {}

  void setEase(Ease ease) override { action_.step().setEase(ease); }

  // Several rounds can fit into one tick: a finite count of instant steps runs through at once,
  // and a count of 0 ends without playing.
  bool advance(Run& run) override {
    while (times_ == kEndless || done_ < times_) {
      const double before = run.time;
      // A round carried over from an earlier tick is not whole, so ending it without taking time
      // does not count as a round of no length.
      const bool wholeRound = !std::exchange(midRound_, true);
      if (run.stopped || !action_.step().advance(run)) return false;
      midRound_ = false;
      if (times_ != kEndless) ++done_;
      // An endless round of no length would never let the tick end.
      if (times_ == kEndless && wholeRound && run.time == before) return false;
    }
    done_ = 0;
    return true;
  }

 private:
  int times_;
  Action action_;
  int done_ = 0;
  bool midRound_ = false;
};

}  // namespace

// Thirty ticks of 1/60 s may add up to a hair under 0.5; the slack still ends a stretch of 0.5 on
// the thirtieth. The caller keeps what is not taken.
bool Stretch::advance(double& time) {
  const double taken = std::clamp(seconds_ - elapsed_, 0.0, time);
  time -= taken;
  elapsed_ += taken;
  ended_ = elapsed_ >= seconds_ - kTimeSlack;
  return ended_;
}

// The delay gives step_ something to point to, since step() and copying dereference it unchecked.
// An action that has been moved from has none.
Action::Action() : Action(delay(0)) {}
Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
Action::Action(const Action& other) : step_(other.step_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking other by value finishes the copy before the old step is let go, so an action can be
// assigned to itself.
Action& Action::operator=(Action other) noexcept {
  step_ = std::move(other.step_);
  return *this;
}

Action Action::calling(Callback callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action Action::eased(Ease ease) const {
  Action copy = *this;
  copy.step_->setEase(ease);
  return copy;
}

Action delay(double seconds) { return tween(seconds, Wait{}); }
Action moveTo(double seconds, Point place) { return tween(seconds, Move{place, false}); }
Action moveBy(double seconds, Point offset) { return tween(seconds, Move{offset, true}); }

Action jumpTo(double seconds, Point place, double height, int jumps) {
  return tween(seconds, Move{place, false, height, jumps});
}

Action jumpBy(double seconds, Point offset, double height, int jumps) {
  return tween(seconds, Move{offset, true, height, jumps});
}

Action scaleTo(double seconds, double scale) { return scaleTo(seconds, scale, scale); }
Action scaleTo(double seconds, double x, double y) { return tween(seconds, Scale{x, y}); }
Action rotateTo(double seconds, double degrees) { return tween(seconds, Rotate{degrees, false}); }
Action rotateBy(double seconds, double degrees) { return tween(seconds, Rotate{degrees, true}); }
Action fadeTo(double seconds, int opacity) { return tween(seconds, Fade{static_cast<double>(opacity)}); }
Action tintTo(double seconds, Color tint) { return tween(seconds, Tint{tint}); }
Action blink(double seconds, int blinks) { return tween(seconds, Blink{blinks}); }
Action progressTo(double seconds, double percent) { return tween(seconds, Progress{percent}); }

Action animate(double secondsEach, const std::vector<std::string>& files) {
  // Flipbook needs at least one picture, so no files means an action that does nothing.
  if (files.empty()) return {};
  Flipbook book;
  for (const std::string& file : files) book.pictures.push_back(director().pictures().get(file));
  return tween(secondsEach * static_cast<double>(files.size()), std::move(book));
}

Action appear() {
  return instant([](Node& node) { node.show(); });
}

Action vanish() {
  return instant([](Node& node) { node.hide(); });
}

Action place(Point at) {
  return instant([at](Node& node) { node.setPosition(at); });
}

Action removeSelf() {
  return instant([](Node& node) { node.remove(); });
}

Action sound(std::string file) {
  return [file = std::move(file)] { playSound(file); };
}

Action sequence(std::vector<Action> steps) {
  if (steps.size() == 1) return std::move(steps.front());
  return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action together(std::vector<Action> steps) { return Action(std::make_unique<Together>(std::move(steps))); }

Action repeatAction(int times, Action action) {
  return Action(std::make_unique<Repeat>(times, std::move(action)));
}

}  // namespace daycare
