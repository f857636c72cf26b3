#pragma once

#include <array>
#include <vector>

#include "engine/lines.h"
#include "engine/sprite.h"

namespace daycare {

// A thing, the blob of its colour, and the line between them.
struct ColourPair {
  Lines& line;
  Sprite& blob;
  Sprite& thing;
  Color colour;
  double lineWidth;

  void drawLine(Point from, Point to) const;
  void drawWholeLine() const { drawLine(blob.position(), thing.position()); }
};

// Which three things a visit shows, and in which order their blobs stand. The room shows it small, the game
// large.
struct ColourBoard {
  static constexpr int kBoards = 10;
  static constexpr int kPairs = 3;
  using Pairs = std::vector<ColourPair>;

  struct Layout {
    double thingsX;
    double blobsX;
    std::array<double, kPairs> rowsY;  // from the top
    double scale;
    double lineWidth;
  };

  // Draws a board that has not been shown lately, and shuffles its blobs.
  static ColourBoard ItemSet();

  // The sprites are tagged with their pair's number; the lines are whole, and hidden.
  Pairs layOut(Node& parent, const Layout& layout) const;

  int BoardIndex;                       // from 1
  std::array<int, kPairs> ColourOrder;  // the row of each pair's blob, from 1
};

}  // namespace daycare
