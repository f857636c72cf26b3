#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daycare::sdl {
namespace {

constexpr int kRate = 44100;
// Every sound of the game has one channel. Played through two, each decoded effect would take twice the
// memory and sound the same.
constexpr int kMono = 1;
constexpr int kBufferFrames = 512;              // 12 ms
constexpr std::size_t kCacheBytes = 2U << 20U;  // 24 seconds
constexpr int kEveryChannel = -1;

int loops(Play play) { return play == Play::kLooping ? -1 : 0; }
int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::Mixer() {
  if (!audio_.running() || Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kMono, kBufferFrames, nullptr, 0) != 0)
    return;
  Mix_AllocateChannels(kChannels);
  effects_.emplace(kCacheBytes);
}

Mixer::~Mixer() {
  if (!open()) return;
  music_.reset();
  effects_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

// A free one, or else that of the oldest effect, sparing loops: the newest sound is the one the child waits
// for.
int Mixer::spareChannel() const {
  if (const int free = Mix_GroupAvailable(kEveryChannel); free >= 0) return free;
  const auto claim = [](const Channel& channel) {
    return std::pair(channel.play == Play::kLooping, channel.id);
  };
  return static_cast<int>(std::ranges::min_element(channels_, {}, claim) - channels_.begin());
}

bool Mixer::playEffect(SoundId id, const std::string& path, Play play) {
  if (!open()) return true;
  Mix_Chunk* chunk = effects_->get(path);
  if (chunk == nullptr) return false;
  const int channel = spareChannel();
  channels_.at(channel) = {id, play};
  return Mix_PlayChannel(channel, chunk, loops(play)) >= 0;
}

void Mixer::preloadEffect(const std::string& path) {
  if (open()) effects_->get(path);
}

void Mixer::stopEffect(SoundId id) {
  for (int channel = 0; open() && channel < kChannels; ++channel) {
    if (channels_.at(channel).id == id) Mix_HaltChannel(channel);
  }
}

void Mixer::stopAllEffects() {
  if (open()) Mix_HaltChannel(kEveryChannel);
}

void Mixer::pauseAllEffects() {
  if (open()) Mix_Pause(kEveryChannel);
}

void Mixer::resumeAllEffects() {
  if (open()) Mix_Resume(kEveryChannel);
}

bool Mixer::playMusic(const std::string& path, Play play) {
  musicHeld_ = false;
  if (!open()) return true;
  music_.reset(Mix_LoadMUS(path.c_str()));
  const bool started = music_ && Mix_PlayMusic(music_.get(), loops(play)) == 0;
  pauseOrResumeMusic();
  return started;
}

void Mixer::stopMusic() {
  music_.reset();
  musicHeld_ = false;
}

void Mixer::holdMusic(bool held) {
  musicHeld_ = held;
  pauseOrResumeMusic();
}

void Mixer::setAsleep(bool asleep) {
  asleep_ = asleep;
  pauseOrResumeMusic();
}

// A tune that its scene holds stays held when the game wakes up.
void Mixer::pauseOrResumeMusic() const {
  if (!open()) return;
  asleep_ || musicHeld_ ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setVolumes(double music, double effects) {
  if (!open()) return;
  Mix_VolumeMusic(level(music));
  Mix_Volume(kEveryChannel, level(effects));
}

}  // namespace daycare::sdl
