#pragma once

#include "engine/geometry.h"

namespace daycare {

// The one finger, in world space: design units from the bottom-left corner of the visible area.
struct Touch {
  Point location;
  Point previous;
  Point start;

  Point delta() const { return location - previous; }
  // The tap tolerance: a finger that ends 10 units or more from where it began was dragging.
  bool isTap() const { return distance(start, location) < 10; }
};

enum class Key { kBack, kOther };

}  // namespace daycare
