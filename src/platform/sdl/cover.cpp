/*
 * Works out in tiles what can be seen of each layer. start() sets the tile size and clears the
 * hidden tiles for a frame; putBehind() then takes the layers from front to back, answers the
 * tiles not yet hidden, and marks those that the layer covers fully. A tile is one bit in its
 * row's Columns.
 */
#include "platform/sdl/cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace daycare::sdl {
namespace {

constexpr int kSmallestSide = 16;

}  // namespace

void Cover::start(int width, int height) {
  // Tiles grow in steps of 16 to keep a row within kMostColumns: up to 16 * kMostColumns pixels
  // they are 16 wide, and one pixel more makes them 32.
  side_ = kSmallestSide * (1 + (width - 1) / (kSmallestSide * kMostColumns));
  screen_ = Size(width, height);
  hidden_.assign(height / side_ + 1, 0);
}

std::vector<Rect> Cover::putBehind(const Layer& layer) {
  const Rect box = layer.box.intersection({{}, screen_});
  if (box.empty()) return {};
  const auto first = [&](float edge) { return static_cast<int>(edge) / side_; };
  // With tiles of 16, an edge at 32 ends in tile 1, since tile 2 is not touched.
  const auto last = [&](float edge) { return (static_cast<int>(std::ceil(edge)) - 1) / side_; };
  const auto edges = [&](int tile, float end) {
    return std::pair<float, float>(tile * side_, std::min<float>((tile + 1) * side_, end));
  };
  const Transform& to = layer.toPicture;
  const int firstColumn = first(box.left());
  const int lastColumn = last(box.right());

  std::array<Columns, kMostColumns> cells{};  // of the picture, under each column of tiles
  Columns spanned = 0;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const auto [from, until] = edges(column, screen_.width);
    cells[column] = layer.silhouette.columnsBetween(to.a * from + to.tx, to.a * until + to.tx);
    // Only a tile wholly inside the box may be marked hidden; one cut off by the screen counts by
    // its visible part.
    if (from >= box.left() && until <= box.right()) spanned |= Columns{1} << column;
  }

  std::vector<Columns> seen;
  for (int row = first(box.bottom()); row <= last(box.top()); ++row) {
    const auto [from, until] = edges(row, screen_.height);
    const Silhouette::Strip strip = layer.silhouette.rowsBetween(to.d * from + to.ty, to.d * until + to.ty);
    Columns inked = 0;
    Columns opaque = 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
      inked |= Columns{(strip.inked & cells[column]) != 0} << column;
      opaque |= Columns{(strip.seeThrough & cells[column]) == 0} << column;
    }
    // Read before the row's hidden tiles are updated, or the layer would hide itself.
    seen.push_back(inked & ~hidden_[row]);
    if (layer.hides && from >= box.bottom() && until <= box.top()) hidden_[row] |= inked & opaque & spanned;
  }
  return takeBoxes(seen, first(box.bottom()));
}

// Each run of tiles takes with it the rows below that hold all of it, so that the boxes are few.
std::vector<Rect> Cover::takeBoxes(std::vector<Columns>& tiles, int firstRow) const {
  std::vector<Rect> boxes;
  for (int row = 0; row < std::ssize(tiles); ++row) {
    while (tiles[row] != 0) {
      // Rows 0110 and 1110 give a box two tiles wide and two high, then one for the tile left in
      // the second row.
      const int left = std::countr_zero(tiles[row]);
      const int width = std::countr_one(tiles[row] >> left);
      const Columns run = columnsFromTo(left, left + width - 1);
      int end = row;
      for (; end < std::ssize(tiles) && (tiles[end] & run) == run; ++end) tiles[end] &= ~run;
      boxes.push_back(
          {Point(left * side_, (firstRow + row) * side_), Size(width * side_, (end - row) * side_)});
    }
  }
  return boxes;
}

}  // namespace daycare::sdl
