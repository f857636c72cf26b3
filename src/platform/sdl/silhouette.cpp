/*
 * Boils a picture down to a coarse grid of bits: note marks, row by row, which cells have ink or
 * let something through, and the lookups merge strips or select columns between two edges.
 */
#include "platform/sdl/silhouette.h"

#include <algorithm>
#include <bit>

namespace daycare::sdl {
namespace {

constexpr int kCellSide = 8;

std::pair<int, int> cellsBetween(float one, float other, int side, int count) {
  const auto cell = [&](float at) { return static_cast<int>(std::clamp(at / side, 0.0F, count - 1.0F)); };
  return {cell(std::min(one, other) - 1), cell(std::max(one, other) + 1)};
}

std::uint8_t alphaOf(std::uint32_t pixel) { return std::bit_cast<SDL_Color>(pixel).a; }

}  // namespace

// Rounding the cell width up keeps the columns within 64 bits: a width of 513 gives cells of 9 and
// 57 columns.
Silhouette::Silhouette(int width, int height)
    : cellWidth_(std::max(kCellSide, (width - 1) / kMostColumns + 1)),
      columns_((width - 1) / cellWidth_ + 1),
      strips_((height - 1) / kCellSide + 1) {}

void Silhouette::note(int y, std::span<const SDL_Color> row) {
  Strip& strip = strips_[y / kCellSide];
  for (Columns column = 1; !row.empty(); column <<= 1U) {
    const auto cell = row.first(std::min<std::size_t>(cellWidth_, row.size()));
    // The OR has zero alpha only if every pixel has, the AND full alpha only if every pixel has.
    std::uint32_t inAny = 0;
    std::uint32_t inAll = ~0U;
    for (const SDL_Color& color : cell) {
      inAny |= std::bit_cast<std::uint32_t>(color);
      inAll &= std::bit_cast<std::uint32_t>(color);
    }
    if (alphaOf(inAny) != SDL_ALPHA_TRANSPARENT) strip.inked |= column;
    if (alphaOf(inAll) != SDL_ALPHA_OPAQUE) strip.seeThrough |= column;
    row = row.subspan(cell.size());
  }
}

Silhouette::Strip Silhouette::rowsBetween(float one, float other) const {
  const auto [first, last] = cellsBetween(one, other, kCellSide, static_cast<int>(strips_.size()));
  Strip all;
  for (int i = first; i <= last; ++i) {
    all.inked |= strips_[i].inked;
    all.seeThrough |= strips_[i].seeThrough;
  }
  return all;
}

Columns Silhouette::columnsBetween(float one, float other) const {
  const auto [first, last] = cellsBetween(one, other, cellWidth_, columns_);
  return columnsFromTo(first, last);
}

}  // namespace daycare::sdl
