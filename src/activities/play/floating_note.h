#pragma once

#include <span>

#include "engine/node.h"

namespace daycare {

// A music note that drifts up, grows and is gone after two seconds.
struct FloatingNote {
  Point from;
  double scale;
  double endScale;
  int opacity = 255;
  std::optional<double> endHeight;  // without one, somewhere above the instrument

  void release(Node& layer, Color colour) const;
};

// Notes take the colour of the key that was played, numbered from 1; without a key, any of the colours.
Color noteColour(std::span<const Color> colours, std::optional<int> key);

}  // namespace daycare
