#pragma once

#include <string>
#include <vector>

namespace daycare {

class Trace;

// Names one playing of an effect. 0 names none, and no id is given twice.
using SoundId = int;

enum class Play { kOnce, kLooping };

// What makes the noise. Its play operations answer false for a file that cannot be read.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual bool playEffect(SoundId id, const std::string& path, Play play) = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  // Pausing holds the effects that are playing now; later ones are heard.
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual bool playMusic(const std::string& path, Play play) = 0;
  virtual void stopMusic() = 0;
  // A held tune waits where it is, until it is let go or another starts.
  virtual void holdMusic(bool held) = 0;
  virtual void setVolumes(double music, double effects) = 0;
};

// One music channel and any number of effects.
class Audio {
 public:
  Audio(std::string folder, SoundDevice& device, Trace& trace);

  SoundId playEffect(const std::string& file, Play play = Play::kOnce);
  // Decodes an effect ahead of time, for sounds that must follow the finger at once.
  void preloadEffect(const std::string& file);
  void stopEffect(SoundId id);
  void stopLoopingEffects();
  void stopAllEffects();
  void pauseAllEffects() { device_.pauseAllEffects(); }
  void resumeAllEffects() { device_.resumeAllEffects(); }

  void playMusic(const std::string& file, Play play = Play::kLooping);
  void stopMusic() { device_.stopMusic(); }
  void holdMusic(bool held) { device_.holdMusic(held); }

  double musicVolume() const { return musicVolume_; }
  double effectsVolume() const { return effectsVolume_; }
  void setMusicVolume(double volume);
  void setEffectsVolume(double volume);

 private:
  std::string folder_;
  SoundDevice& device_;
  Trace& trace_;
  SoundId lastId_ = 0;
  std::vector<SoundId> looping_;
  double musicVolume_ = 1;
  double effectsVolume_ = 1;
};

// The running game's audio, and its commonest use.
Audio& audio();
SoundId playSound(const std::string& file, Play play = Play::kOnce);

}  // namespace daycare
