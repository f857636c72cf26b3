#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <list>
#include <string>

#include "platform/sdl/handles.h"

namespace daycare::sdl {

// Decoded sound effects. Beyond its budget it forgets those that have been silent longest. The mixer must be
// open.
class EffectCache {
 public:
  explicit EffectCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // Nothing for a file that cannot be decoded. The chunk lasts while it plays, and else until the next call.
  Mix_Chunk* get(const std::string& path);
  std::size_t bytes() const;

 private:
  using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

  struct Effect {
    std::string path;
    Chunk decoded;
  };

  void makeRoom();

  std::size_t budget_;
  std::list<Effect> effects_;  // the latest last
};

}  // namespace daycare::sdl
