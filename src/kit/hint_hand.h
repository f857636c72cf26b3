#pragma once

#include <optional>

#include "engine/sprite.h"

namespace daycare {

// The pointing hand that shows the next move.
class HintHand : public Sprite {
 public:
  enum class Mode { kTap = 1, kSlide = 2, kRub = 3 };

  struct Hint {
    Point from;
    Point to;
    Mode mode;
  };

  HintHand();

  // Replaces whatever the hand was showing. A tap appears after 0.7 s; a slide jumps back, a rub slides back.
  void HandAnimation(Point from, Point to, Mode mode, double duration, int rotationFrom, int rotationTo);
  void tapAt(Point at, int rotation = 0) { HandAnimation(at, at, Mode::kTap, 1, rotation, rotation); }
  // The same, but the hand is seen during the 0.7 s before it starts tapping.
  void showAndTapAt(Point at, int rotation = 0);
  void slide(Point from, Point to, double duration, int rotationFrom, int rotationTo) {
    HandAnimation(from, to, Mode::kSlide, duration, rotationFrom, rotationTo);
  }
  void park();

  const std::optional<Hint>& hint() const { return hint_; }

 private:
  std::optional<Hint> hint_;
};

}  // namespace daycare
