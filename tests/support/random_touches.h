#pragma once

#include <cstdint>

#include "engine/random.h"
#include "support/child.h"

namespace daycare {

// Fingers that go everywhere: taps, scribbles, drags let go anywhere, a second finger, the back key, the
// background. Now and then a right move is made, so that the later steps get their share.
class RandomTouches {
 public:
  // Without `mayLeave` the quit dialog and the picker are opened but only ever closed, and next is not
  // pressed.
  RandomTouches(Child& child, std::uint64_t seed, bool mayLeave = false)
      : child_(child), random_(seed), mayLeave_(mayLeave) {}

  // One gesture or key. Answers the number of events that it took.
  int act();
  // Mostly where the hand points, on something armed or on any picture.
  Point somewhereTempting();

 private:
  Point anywhere();
  int scribble();
  void interrupt();
  void playProperly();

  Child& child_;
  Random random_;
  bool mayLeave_;
};

}  // namespace daycare
