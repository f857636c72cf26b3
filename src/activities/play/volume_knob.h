#pragma once

#include "engine/engine.h"

namespace daycare {

// The piano's slider for the volume of music and notes. With the music switched off it is dim and stays put.
class VolumeKnob : public Sprite {
 public:
  VolumeKnob();
  ~VolumeKnob() override;

  // All the way up, or dim and all the way down.
  void reset();
  // Answers whether the finger now holds it.
  bool grip(const Touch& touch);
  void follow(const Touch& touch);
  void letGo() { held_ = false; }
  bool held() const { return held_; }
  void restoreVolumes();

 private:
  float xOf(const Touch& touch) const { return parent()->toLocal(touch.location).x; }

  Audio& audio_ = audio();
  bool held_ = false;
  bool turned_ = false;  // the volumes are as the knob has set them
};

}  // namespace daycare
