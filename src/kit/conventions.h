#pragma once

#include "engine/geometry.h"

namespace daycare {

// What a node's tag says about it.
enum ActiveTag : int {
  kIdle = 0,
  kArmed = 10,  // a tool or item that may be used now
  kDone = 10,   // a target that needs no more work
  kArmedAgain = 20,
  kArmedThirdTime = 30,
};

// Where idle probes, proxies and hands wait, so that they meet nothing.
inline constexpr Point OffscreenPoint{100000, 100000};

// An item that slides in waits this far from its home: `home + EntryOffset::kLeft`.
struct EntryOffset {
  static constexpr Point kLeft{-800, 0};
  static constexpr Point kRight{800, 0};
  static constexpr Point kBelow{0, -800};
  static constexpr Point kAbove{0, 800};
  static constexpr Point kFarLeft{-1000, 0};
  static constexpr Point kFarRight{1000, 0};
  static constexpr Point kFarBelow{0, -1000};
  static constexpr Point kFarAbove{0, 1000};
};

}  // namespace daycare
