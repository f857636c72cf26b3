#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/audio.h"
#include "platform/sdl/effect_cache.h"

namespace daycare::sdl {

// The machine's sound device. Where there is none, every operation succeeds in silence.
class Mixer : public SoundDevice {
 public:
  static constexpr int kChannels = 48;

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  bool open() const { return effects_.has_value(); }
  // In the background a tune waits, like the game that dances to it.
  void setAsleep(bool asleep);

  bool playEffect(SoundId id, const std::string& path, Play play) override;
  void preloadEffect(const std::string& path) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  bool playMusic(const std::string& path, Play play) override;
  void stopMusic() override;
  void holdMusic(bool held) override;
  void setVolumes(double music, double effects) override;

 private:
  struct Channel {
    SoundId id = 0;
    Play play = Play::kOnce;
  };

  int spareChannel() const;
  void pauseOrResumeMusic() const;

  Subsystem audio_{SDL_INIT_AUDIO};
  std::optional<EffectCache> effects_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
  std::array<Channel, kChannels> channels_;
  bool asleep_ = false;
  bool musicHeld_ = false;
};

}  // namespace daycare::sdl
