#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace daycare {

// Makes no noise, but remembers what would go on sounding. Files are told by their names, without a folder.
class HeadlessSound : public SoundDevice {
 public:
  std::vector<std::string> loopingEffects() const { return loops(false); }  // those that are heard
  std::vector<std::string> pausedEffects() const { return loops(true); }    // looping ones, on hold
  bool effectsPaused() const { return paused_; }
  const std::string& music() const { return music_; }  // empty when there is none
  bool musicHeld() const { return musicHeld_; }
  bool musicLoops() const { return musicLoops_; }
  double musicVolume() const { return musicVolume_; }
  double effectsVolume() const { return effectsVolume_; }

  bool playEffect(SoundId id, const std::string& path, Play play) override;
  void preloadEffect(const std::string& /*path*/) override {}
  void stopEffect(SoundId id) override { loops_.erase(id); }
  void stopAllEffects() override { loops_.clear(); }
  void pauseAllEffects() override { setPaused(true); }
  void resumeAllEffects() override { setPaused(false); }
  bool playMusic(const std::string& path, Play play) override;
  void stopMusic() override;
  void holdMusic(bool held) override { musicHeld_ = held && !music_.empty(); }
  void setVolumes(double music, double effects) override;

 private:
  struct Loop {
    std::string file;
    bool paused = false;
  };

  std::vector<std::string> loops(bool paused) const;
  void setPaused(bool paused);

  std::map<SoundId, Loop> loops_;
  bool paused_ = false;
  std::string music_;
  bool musicLoops_ = false;
  bool musicHeld_ = false;
  double musicVolume_ = 1;
  double effectsVolume_ = 1;
};

}  // namespace daycare
