#pragma once

#include <string>

#include "engine/node.h"

namespace daycare {

// Plays one tune at a time on the music channel, and keeps time for what goes with it.
class TuneTimer : public Node {
 public:
  void start(const std::string& file, double seconds, Callback everySecond, Callback onEnd);
  // Drops both callbacks, and sets the music volume by the music switch.
  void stop();
  // While the scene is covered its tune waits, so that the tune, the pictures that go with it and the timer
  // that ends them go on together.
  void hold(bool held);
};

}  // namespace daycare
