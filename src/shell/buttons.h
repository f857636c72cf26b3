#pragma once

#include "engine/engine.h"

namespace daycare {

// How a button gives way under the finger: to one scale, then to another.
struct Squeeze {
  double down = 0.9;
  double up = 1;
  double secondsEach = 0.2;
};

Action squeeze(Squeeze how);

// While it is engaged, the screen that owns it takes no taps.
class TapLock : public Node {
 public:
  void engage(double seconds);
  bool engaged() const { return hasActions(); }
  // Engages the lock, clicks and squeezes the button, and then does what the button is for.
  void press(Node& button, double lockSeconds, Squeeze how, Action then);
};

// Scales to one size and to another, without end.
Action pulsing(double first, double second, double secondsEach);
// The video button's call for attention: three beats between two scales, a breath, three hops and a rest.
Action videoButtonDance(double first, double second, double breath = 0);

void openStorePage();
void openVideoChannel();

}  // namespace daycare
