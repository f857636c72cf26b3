#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace daycare::sdl {

// One bit for each column of a coarse grid, the leftmost lowest.
using Columns = std::uint64_t;
inline constexpr int kMostColumns = 64;

constexpr Columns columnsFromTo(int first, int last) {
  return (~Columns{0} << first) & (~Columns{0} >> (kMostColumns - 1 - last));
}

// Roughly where a picture has ink, and where it lets something through.
class Silhouette {
 public:
  struct Strip {
    Columns inked = 0;
    Columns seeThrough = 0;
  };

  Silhouette() = default;
  Silhouette(int width, int height);

  void note(int y, std::span<const SDL_Color> row);

  // All that the filter may read in drawing what lies between two edges, given in pixels and in any order.
  Strip rowsBetween(float one, float other) const;
  Columns columnsBetween(float one, float other) const;
  // The pixels of a column, from the left edge.
  int cellWidth() const { return cellWidth_; }

 private:
  int cellWidth_ = 1;
  int columns_ = 1;
  std::vector<Strip> strips_{1};
};

}  // namespace daycare::sdl
