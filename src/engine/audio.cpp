/*
 * Plays effects and one tune by file name on a SoundDevice, and records in the trace whether each
 * could start. Effects get their ids from a counter, and the ids of looping ones are kept so that
 * these can be stopped together. Both volumes are kept here and go to the device as a pair.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/director.h"
#include "engine/names.h"
#include "engine/trace.h"

namespace daycare {

namespace {

// A volume that is not a number is silence.
double audible(double volume) { return std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0); }

}  // namespace

Audio::Audio(std::string folder, SoundDevice& device, Trace& trace)
    : folder_(std::move(folder)), device_(device), trace_(trace) {}

SoundId Audio::playEffect(const std::string& file, Play play) {
  const SoundId id = ++lastId_;
  const bool started = device_.playEffect(id, pathInFolder(folder_, file), play);
  trace_.record(started ? Trace::Kind::kSound : Trace::Kind::kMissing, file);
  // A failed start still uses up an id, which the caller gets, but it is not listed as a loop.
  if (started && play == Play::kLooping) looping_.push_back(id);
  return id;
}

void Audio::preloadEffect(const std::string& file) { device_.preloadEffect(pathInFolder(folder_, file)); }

void Audio::stopEffect(SoundId id) {
  std::erase(looping_, id);
  device_.stopEffect(id);
}

void Audio::stopLoopingEffects() {
  for (const SoundId id : std::exchange(looping_, {})) device_.stopEffect(id);
}

void Audio::stopAllEffects() {
  looping_.clear();
  device_.stopAllEffects();
}

void Audio::playMusic(const std::string& file, Play play) {
  const bool started = device_.playMusic(pathInFolder(folder_, file), play);
  trace_.record(started ? Trace::Kind::kMusic : Trace::Kind::kMissing, file);
}

void Audio::setMusicVolume(double volume) {
  // A volume of 1.7 becomes 1 and one of -0.2 becomes 0.
  musicVolume_ = audible(volume);
  device_.setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(double volume) {
  effectsVolume_ = audible(volume);
  device_.setVolumes(musicVolume_, effectsVolume_);
}

// Needs a living Director.
Audio& audio() { return director().audio(); }

SoundId playSound(const std::string& file, Play play) { return audio().playEffect(file, play); }

}  // namespace daycare
