/*
 * Turns the finger's x into a knob position and a pair of volumes. A touch goes through grip and
 * then follow; `turned_` remembers that the volumes were changed, until restoreVolumes or the
 * destructor sets them back.
 */
#include "activities/play/volume_knob.h"

#include <algorithm>

#include "shell/application.h"

namespace daycare {
namespace {

constexpr float kQuietEnd = 136;
constexpr float kLoudEnd = 212;
constexpr float kHeight = 243;
constexpr int kDim = 150;

struct Volumes {
  double music;
  double effects;
};

constexpr Volumes kLoudest{kSwitchedOnVolume, 1};

Volumes volumesAt(float x) {
  if (x < kQuietEnd) return {0.001, 0};
  if (x > kLoudEnd) return kLoudest;
  // At x = 173 the music gets 38/75 of kSwitchedOnVolume, and the effects twice that figure.
  const double music = (x - 135) * kSwitchedOnVolume / 75;
  return {music, 2 * music};
}

}  // namespace

VolumeKnob::VolumeKnob() : Sprite("MusicalPianoVolumeBtn.png") { setPosition({kLoudEnd, kHeight}); }

// The child may leave with the piano open and turned down; the rest of the game must not be mute then.
VolumeKnob::~VolumeKnob() {
  if (turned_) audio_.setEffectsVolume(kLoudest.effects);
}

void VolumeKnob::reset() {
  const bool on = app().state.isMusicOn;
  setOpacity(on ? 255 : kDim);
  setPosition({on ? kLoudEnd : kQuietEnd, kHeight});
}

bool VolumeKnob::grip(const Touch& touch) {
  // The dim opacity set by reset doubles as the mark that the knob may not be gripped.
  held_ = opacity() != kDim && isUnder(touch);
  if (held_) setPosition({xOf(touch), kHeight});
  return held_;
}

void VolumeKnob::follow(const Touch& touch) {
  setPosition({std::clamp(xOf(touch), kQuietEnd, kLoudEnd), kHeight});
  if (!app().state.isMusicOn) return;
  // The volumes follow the finger itself, not the clamped knob: only a finger beyond an end
  // reaches the near-silent or the loudest setting.
  const Volumes volumes = volumesAt(xOf(touch));
  audio_.setMusicVolume(volumes.music);
  audio_.setEffectsVolume(volumes.effects);
  turned_ = true;
}

void VolumeKnob::restoreVolumes() {
  if (!app().state.isMusicOn) return;
  audio_.setMusicVolume(kLoudest.music);
  audio_.setEffectsVolume(kLoudest.effects);
  turned_ = false;
}

}  // namespace daycare
