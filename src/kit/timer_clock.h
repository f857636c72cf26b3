#pragma once

#include "engine/audio.h"
#include "engine/node.h"

namespace daycare {

class ActivityScene;

// Time passes: the screen dims and a big clock ticks round.
class TimerClock {
 public:
  struct Wait {
    int degrees = 180;      // the hand turns one every 0.05 s
    bool shutsGate = true;  // the scene takes no touches while it ticks
    int dimmerGlobalZ = 0;  // whatever has a higher one stays bright
    Callback opened;        // the clock has popped up
    Action continuation;    // runs on the lock node, 0.7 s after the hand has arrived
    Callback closed;        // the clock has shrunk away
  };

  explicit TimerClock(ActivityScene& scene) : scene_(scene) {}
  void OpenClock(Wait wait);

 private:
  void UpdateClockTime();
  void close();

  ActivityScene& scene_;
  Wait wait_;
  Node* dimmer_ = nullptr;
  Node* clock_ = nullptr;
  Node* hand_ = nullptr;
  int ticks_ = 0;
  SoundId ticking_ = 0;
};

}  // namespace daycare
