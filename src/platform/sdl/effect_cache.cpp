#include "platform/sdl/effect_cache.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace daycare::sdl {
namespace {

struct Frame {
  Sint16 left;
  Sint16 right;
};

// An MP3 is padded with silence at both ends, which would make a note late and a loop stutter. A longer
// silence than padding can be is meant, and stays.
Mix_Chunk* withoutPadding(const Mix_Chunk& whole) {
  constexpr double kLongestPadding = 0.08;
  constexpr int kQuiet = 64;
  int rate = 0;
  Mix_QuerySpec(&rate, nullptr, nullptr);
  const std::span frames(reinterpret_cast<Frame*>(whole.abuf), whole.alen / sizeof(Frame));
  const auto most = std::min(static_cast<std::ptrdiff_t>(rate * kLongestPadding), std::ssize(frames) / 3);
  const auto audible = [](Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right)) > kQuiet;
  };
  const std::span kept(std::find_if(frames.begin(), frames.begin() + most, audible),
                       std::find_if(frames.rbegin(), frames.rbegin() + most, audible).base());
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept.data()), static_cast<Uint32>(kept.size_bytes()));
}

bool playing(const Mix_Chunk* chunk) {
  for (int channel = Mix_AllocateChannels(-1) - 1; channel >= 0; --channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

Mix_Chunk* EffectCache::get(const std::string& path) {
  if (const auto known = std::ranges::find(effects_, path, &Effect::path); known != effects_.end()) {
    effects_.splice(effects_.end(), effects_, known);
    return known->trimmed.get();
  }
  Chunk decoded(Mix_LoadWAV(path.c_str()));
  if (!decoded || decoded->alen < sizeof(Frame)) return nullptr;
  Chunk trimmed(withoutPadding(*decoded));
  effects_.push_back({path, std::move(decoded), std::move(trimmed)});
  makeRoom();
  return effects_.back().trimmed.get();
}

std::size_t EffectCache::bytes() const {
  std::size_t sum = 0;
  for (const Effect& effect : effects_) sum += effect.decoded->alen;
  return sum;
}

void EffectCache::makeRoom() {
  const auto latest = std::prev(effects_.end());
  for (auto effect = effects_.begin(); effect != latest && bytes() > budget_;) {
    effect = playing(effect->trimmed.get()) ? std::next(effect) : effects_.erase(effect);
  }
}

}  // namespace daycare::sdl
