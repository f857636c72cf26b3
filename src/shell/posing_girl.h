#pragma once

#include "engine/sprite.h"

namespace daycare {

inline constexpr int kGirlCount = 4;

// A girl as the home screen and character selection show her: one picture, and eyelids that blink.
class PosingGirl : public Sprite {
 public:
  // She keeps one pause between her blinks, of two seconds up to `longestPause`.
  PosingGirl(int girl, Point at, const Look& look, int longestPause);

  void cheer();

 private:
  int girl_;
};

}  // namespace daycare
