#pragma once

#include "engine/engine.h"
#include "shell/squeeze.h"

namespace daycare {

// While it is engaged, the screen that owns it takes no taps.
class TapLock : public Node {
 public:
  void engage(double seconds);
  bool engaged() const { return hasActions(); }
  // Engages it with the click of a button, for one that gives way in a manner of its own.
  void click(double seconds);
  // Clicks, squeezes the button as most are squeezed, and then does what the button is for.
  void press(Node& button, double seconds, Action then = {});
};

// The video button's call for attention: three beats between two scales, a breath, three hops and a rest.
Action videoButtonDance(double first, double second, double breath = 0);

void openStorePage();
void openVideoChannel();

}  // namespace daycare
