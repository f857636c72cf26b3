#pragma once

#include <chrono>

#include "engine/director.h"

namespace daycare {

// Says how many ticks the wall clock owes the game.
class TickClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit TickClock(Time now) : next_(now) {}

  // A slow machine gets a few ticks to a frame. What a longer stall has cost is let go.
  int takeDueTicks(Time now) {
    if (now < next_) return 0;
    const auto due = 1 + (now - next_) / kTick;
    if (due > kMostTicksToAFrame) {
      next_ = now + kTick;
      return kMostTicksToAFrame;
    }
    next_ += due * kTick;
    return static_cast<int>(due);
  }

  Time nextTick() const { return next_; }

 private:
  static constexpr std::chrono::nanoseconds kTick{static_cast<long>(kTickSeconds * 1e9)};
  static constexpr int kMostTicksToAFrame = 4;

  Time next_;
};

}  // namespace daycare
