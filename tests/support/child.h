#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/activity_scene.h"
#include "replay/driver.h"

namespace daycare {

// The driver with a child's eyes: she sees the hand, the arrow and what is armed, and acts on them.
// Points are in the design area.
class Child : public Driver {
 public:
  // Each seed makes her hesitate differently from the first move on.
  explicit Child(const Options& options)
      : Driver(options), hesitations_(static_cast<int>(options.seed % kBobTicks)) {}

  // --- What the screen offers. A '*' in a file name stands for anything.
  std::vector<SpriteInfo> all(const std::string& file, std::optional<int> tag = {}) const;
  // The frontmost such sprite that can be seen.
  std::optional<SpriteInfo> sees(const std::string& file, std::optional<int> tag = {}) const;
  std::optional<SpriteInfo> armed(const std::string& file, int tag = kArmed) const { return sees(file, tag); }
  // The middle of what shows of a sprite: where she would touch it.
  Point middle(const SpriteInfo& sprite) const;
  std::optional<HintHand::Hint> hint() const;
  std::optional<Point> arrow() const;  // where it points, at the foot of its bob
  ActivityScene* activity() const;
  bool mayTouch() const;
  bool heard(const std::string& sound) const;  // since she last started an activity

  // --- What she does. Each move ends with the finger lifted.
  // A drag ends where it ends: she lets go the moment the finger gets there, and does not wait for the arrow.
  // Exactly what the hand shows: a tap, a slide that lets go where the hand does, or rubbing to and fro.
  void followHint();
  // Along the points in turn, letting go at the last.
  void carry(const std::vector<Point>& way);
  // To the place that `where` names once she holds the thing, if it names one.
  void carryTo(Point from, const std::function<std::optional<Point>()>& where);
  // To wherever the arrow appears, less the way from the finger to the tool's tip.
  void carryToArrow(Point from, Point tip = {});
  // Holds what is at `from` and rubs at the point that `where` names, until it names none or the game takes
  // over.
  void rubWhile(Point from, const std::function<std::optional<Point>()>& where);
  void rubAt(Point from, Point spot);

  // The steps at which a drag of hers came to its end and the thing flew home all the same.
  const std::vector<std::string>& misses() const { return misses_; }

  // How long she waits before she looks again: each time a little longer, so that her moves come at every
  // moment of the arrow's bob, which lasts this long.
  static constexpr int kBobTicks = 54;
  double hesitation();

  // Names what she is about to do. The tour takes its pictures by it, and failures say it.
  void step(const std::string& name);
  const std::string& currentStep() const { return step_; }
  // Asks the tour for one more picture.
  void look(const std::string& name) const;
  std::function<void(const std::string& name)> onLook;

 private:
  bool holding() const;
  void travel(Point from, Point to);
  void letGo();
  void lookOnceInHand();

  std::string step_;
  bool seenInHand_ = true;
  int hesitations_ = 0;
  std::vector<std::string> misses_;
};

}  // namespace daycare
