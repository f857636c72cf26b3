#pragma once

#include <cstdint>
#include <string>

namespace daycare {

// One game: mischief from one scene on, then a play-through of wherever that has led, and on to the next
// activity. The scene and the seed decide all of it.
struct Run {
  std::string scene;
  std::uint64_t seed;

  int events() const;  // at least so many are sent
  // Answers whether all went well. If not, it says why on stderr and leaves a screenshot.
  bool play(bool printTrace) const;
};

}  // namespace daycare
