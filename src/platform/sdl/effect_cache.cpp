/*
 * Keeps decoded effects in a list ordered by their last request. A hit moves to the back, while a
 * miss is decoded and appended. Room is then made from the front, sparing what still plays.
 */
#include "platform/sdl/effect_cache.h"

#include <algorithm>

namespace daycare::sdl {
namespace {

bool playing(const Mix_Chunk* chunk) {
  for (int channel = Mix_AllocateChannels(-1) - 1; channel >= 0; --channel) {
    // Mix_GetChunk still names a channel's last chunk after it has ended.
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

Mix_Chunk* EffectCache::get(const std::string& path) {
  if (const auto known = std::ranges::find(effects_, path, &Effect::path); known != effects_.end()) {
    effects_.splice(effects_.end(), effects_, known);
    return known->decoded.get();
  }
  Chunk decoded(Mix_LoadWAV(path.c_str()));
  if (!decoded || decoded->alen == 0) return nullptr;
  effects_.push_back({path, std::move(decoded)});
  makeRoom();
  return effects_.back().decoded.get();
}

std::size_t EffectCache::bytes() const {
  std::size_t sum = 0;
  for (const Effect& effect : effects_) sum += effect.decoded->alen;
  return sum;
}

void EffectCache::makeRoom() {
  const auto latest = std::prev(effects_.end());
  // The latest stays even if it alone exceeds the budget. With a budget of 100, sizes 60, 50 and
  // 30 lose only the 60.
  for (auto effect = effects_.begin(); effect != latest && bytes() > budget_;) {
    effect = playing(effect->decoded.get()) ? std::next(effect) : effects_.erase(effect);
  }
}

}  // namespace daycare::sdl
