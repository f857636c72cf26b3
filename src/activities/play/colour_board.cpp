#include "activities/play/colour_board.h"

#include "engine/engine.h"
#include "kit/no_repeat_pool.h"
#include "shell/application.h"

namespace daycare {
namespace {

// The things and blobs in colour_match.svg are painted with the same colours.
constexpr Color ColourTable[ColourBoard::kBoards][ColourBoard::kPairs]{
    {{108, 175, 53}, {252, 190, 80}, {246, 143, 180}},   // frog, cheese, pig
    {{170, 156, 150}, {94, 56, 34}, {52, 153, 210}},     // elephant, bear, whale
    {{254, 234, 53}, {134, 98, 175}, {183, 16, 23}},     // banana, grapes, apple
    {{32, 131, 79}, {213, 113, 53}, {36, 36, 36}},       // fir, fox, cat
    {{253, 43, 49}, {216, 27, 192}, {254, 220, 91}},     // strawberry, butterfly, chick
    {{237, 209, 93}, {235, 36, 49}, {60, 87, 148}},      // moon, car, umbrella
    {{88, 31, 27}, {235, 36, 49}, {25, 60, 16}},         // chocolate, ladybird, leaf
    {{131, 14, 48}, {44, 86, 33}, {189, 44, 44}},        // cherries, broccoli, crab
    {{23, 186, 205}, {203, 141, 81}, {109, 152, 47}},    // fish, dog, turtle
    {{239, 74, 145}, {214, 214, 204}, {163, 185, 183}},  // flower, rabbit, dolphin
};

struct ShownBoards {
  NoRepeatPool BoardPuzzle{ColourBoard::kBoards};
};

}  // namespace

void ColourPair::drawLine(Point from, Point to) const {
  line.clear();
  line.addSegment(from, to, lineWidth, colour);
}

ColourBoard ColourBoard::ItemSet() {
  ColourBoard board{.BoardIndex = app().remembered<ShownBoards>().BoardPuzzle.drawAndUse()};
  NoRepeatPool rows{kPairs};
  for (int& row : board.ColourOrder) row = rows.drawAndUse();
  return board;
}

ColourBoard::Pairs ColourBoard::layOut(Node& parent, const Layout& layout) const {
  Pairs pairs;
  for (int number = 1; number <= kPairs; ++number) {
    const auto addAt = [&](const char* pattern, double x, int row) -> Sprite& {
      Sprite& sprite = parent.addSprite(numbered(pattern, BoardIndex, number), {x, layout.rowsY[row - 1]},
                                        {.scale = layout.scale});
      sprite.setTag(number);
      return sprite;
    };
    pairs.push_back({.line = parent.add<Lines>(),
                     .blob = addAt("ColorMatchColor_%d_%d.png", layout.blobsX, ColourOrder[number - 1]),
                     .thing = addAt("ColorMatchImages_%d_%d.png", layout.thingsX, number),
                     .colour = ColourTable[BoardIndex - 1][number - 1],
                     .lineWidth = layout.lineWidth});
    pairs.back().drawWholeLine();
    pairs.back().line.hide();
  }
  return pairs;
}

}  // namespace daycare
