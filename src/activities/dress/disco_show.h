#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace daycare {

// The mirror ball comes down, the room dims, coloured lights play and a dance tune replaces the music.
class DiscoShow {
 public:
  enum class Mode { kOn = 1, kOff = 2 };

  // The lights go into `layer`; `darkness` lies over `room`, as large. `onCheer` comes every three seconds of
  // the show.
  DiscoShow(Node& layer, Sprite& room, Sprite& darkness, Callback onCheer);

  void LightBallStart(Mode mode);

 private:
  void begin();
  void lightUp();
  void end();
  void settleDarkness(bool settled);

  Sprite& room_;
  std::string lit_;
  Sprite& darkness_;
  Callback onCheer_;
  Sprite& rays_;
  Sprite& glow_;
  Sprite& ball_;
  Sprite& star_;
  std::vector<Sprite*> floorSpots_;
};

}  // namespace daycare
