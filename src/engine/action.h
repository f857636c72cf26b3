#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"

namespace daycare {

class Node;

using Callback = std::function<void()>;

// Something that a node does over time. Actions are plain values: make them with the functions below and
// give them to Node::run. Wherever an action is asked for, a lambda will do: it is a step of no length.
class Action {
 public:
  class Step;

  Action();  // does nothing and takes no time
  explicit Action(std::unique_ptr<Step> step);
  template <std::invocable Function>
  Action(Function function) : Action(calling(std::move(function))) {}  // NOLINT(google-explicit-constructor)

  Action(const Action& other);
  Action(Action&& other) noexcept;
  Action& operator=(Action other) noexcept;
  ~Action();

  // moveTo(0.5, home).eased(Ease::kBackOut). On a group of actions it eases each of them.
  Action eased(Ease ease) const;

  Step& step() { return *step_; }

 private:
  static Action calling(Callback callback);

  std::unique_ptr<Step> step_;
};

// The clock of a change over time, as every action keeps it. A node that moves many pieces by its own update
// keeps them in step with actions by it.
class Stretch {
 public:
  explicit Stretch(double seconds) : seconds_(seconds) {}

  // Takes what it needs of the time left in this tick. Answers whether it has ended.
  bool advance(double& time);
  // How far along it is, from 0 to 1.
  double share() const { return ended_ ? 1.0 : elapsed_ / seconds_; }
  bool ended() const { return ended_; }
  void restart() { elapsed_ = 0, ended_ = false; }

 private:
  double seconds_;
  double elapsed_ = 0;
  bool ended_ = false;
};

// Times are in seconds and come first.
Action delay(double seconds);
Action moveTo(double seconds, Point place);
Action moveBy(double seconds, Point offset);
Action jumpTo(double seconds, Point place, double height, int jumps);
Action jumpBy(double seconds, Point offset, double height, int jumps);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double x, double y);
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
Action tintTo(double seconds, Color tint);
Action blink(double seconds, int blinks);
Action progressTo(double seconds, double percent);                          // for a ProgressBar
Action animate(double secondsEach, const std::vector<std::string>& files);  // for a Sprite

Action appear();
Action vanish();
Action place(Point at);
Action removeSelf();
Action sound(std::string file);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> steps);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps... steps) {
  std::vector<Action> list;
  list.reserve(sizeof...(steps));
  (list.emplace_back(std::move(steps)), ...);
  return sequence(std::move(list));
}

// Side by side; ends with the longest.
template <std::convertible_to<Action>... Steps>
Action together(Steps... steps) {
  std::vector<Action> list;
  list.reserve(sizeof...(steps));
  (list.emplace_back(std::move(steps)), ...);
  return together(std::move(list));
}

inline constexpr int kEndless = -1;
Action repeatAction(int times, Action action);

template <std::convertible_to<Action>... Steps>
Action repeat(int times, Steps... steps) {
  return repeatAction(times, sequence(std::move(steps)...));
}

template <std::convertible_to<Action>... Steps>
Action forever(Steps... steps) {
  return repeat(kEndless, std::move(steps)...);
}

}  // namespace daycare
