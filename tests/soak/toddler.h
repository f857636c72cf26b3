#pragma once

#include "support/random_touches.h"

namespace daycare {

// Random touches, and what only bad luck would do: several events in one tick, a tap in every tick of an
// animation, a right move broken off at any moment.
class Toddler {
 public:
  // Without `mayLeave` she closes the quit dialog and the picker again, and leaves only by accident.
  Toddler(Child& child, std::uint64_t seed, bool mayLeave);

  // One piece of mischief. Answers the number of events in it, not counting those of right moves.
  int act();
  // Plays properly for this long, and stops dead, perhaps with something in her hand.
  void playFor(double seconds);

 private:
  bool oneIn(int chances) { return random_.between(1, chances) == 1; }
  Point somewhere();
  Point onAButton();
  void playUntilTick(const std::function<bool()>& stop);
  void playUntilSomethingSounds();
  int sendAnything();

  int pileUp();
  int drum();
  int raceTwoButtons();
  int flick();
  int holdWhileSomethingHappens();

  Child& child_;
  Random random_;
  RandomTouches touches_;
  bool mayLeave_;
};

}  // namespace daycare
