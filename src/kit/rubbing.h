#pragma once

#include <optional>
#include <string>

#include "engine/node.h"

namespace daycare {

// Rubbing something away or on: its opacity takes one step with every move of the finger over it.
struct RubFill {
  int step;           // negative to rub away
  int threshold;      // the target is done when it is found beyond this
  bool snaps = true;  // ...and then becomes wholly clear or wholly opaque

  // One move over the target. Answers true when that finishes it; it is then tagged kDone.
  bool rub(Node& target) const;
};

// Spaces out a sound that every move of the finger asks for.
class OpacityTimer {
 public:
  OpacityTimer(std::string sound, double seconds) : sound_(std::move(sound)), seconds_(seconds) {}

  // Answers whether the sound was due.
  bool play();

 private:
  std::string sound_;
  double seconds_;
  std::optional<double> playedAt_;
};

}  // namespace daycare
