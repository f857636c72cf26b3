/*
 * Holds the swipe rules of each paper design and judges swipes by them. A swipe is the finger's
 * offset from where it went down, and reachOf() splits it into four one-way distances to compare
 * with a fold's limits. The first three tests serve a moving finger, and asLongAsArrow() one that
 * has been lifted. No progress is kept here, so the caller must know which fold is next.
 */
#include "activities/play/paper_folds.h"

#include <algorithm>
#include <array>

namespace daycare {
namespace {

// The dog is folded like the pig, and is done one fold sooner.
constexpr Fold kPigFolds[]{
    {{.down = 200}, {.up = 50, .left = 50, .right = 50}, {320, 820}, {322, 630}, 180},
    {{.down = 50, .left = 50},
     {.up = 50, .down = 100, .left = 100, .right = 50},
     {555, 535},
     {453, 472},
     230},
    {{.down = 50, .right = 50},
     {.up = 50, .down = 100, .left = 50, .right = 100},
     {80, 533},
     {181, 449},
     130},
    {{.up = 50}, {.down = 50, .left = 50, .right = 50}, {325, 321}, {324, 422}, 0},
    {{.up = 50}, {.down = 50, .left = 50, .right = 50}, {325, 401}, {324, 502}, 0},
};

// Rotation runs clockwise from an arrow that points up: 90 is right, 180 is down, and -130 slants
// down and left.
constexpr Fold kElephantFolds[]{
    {{.down = 100}, {.up = 50, .left = 50, .right = 50}, {320, 782}, {323, 620}, 180},
    {{.left = 150}, {.up = 50, .down = 50, .right = 50}, {483, 562}, {343, 562}, -90},
    {{.down = 50, .right = 50},
     {.up = 50, .down = 100, .left = 50, .right = 100},
     {328, 673},
     {435, 581},
     130},
    {{.right = 150}, {.up = 50, .down = 50, .left = 50}, {85, 562}, {256, 562}, 90},
    {{.down = 50, .left = 50},
     {.up = 50, .down = 100, .left = 100, .right = 50},
     {296, 672},
     {208, 579},
     -130},
    {{.down = 25, .left = 25}, {.up = 50, .down = 50, .left = 50, .right = 50}, {499, 744}, {462, 702}, -130},
    {{.down = 25, .right = 25}, {.up = 50, .down = 50, .left = 50, .right = 50}, {153, 731}, {184, 702}, 130},
    {{.up = 100}, {.down = 50, .left = 50, .right = 50}, {311, 386}, {321, 674}, 0},
    {{.down = 70}, {.up = 50, .left = 50, .right = 50}, {325, 685}, {322, 448}, 180},
    {{.down = 70}, {.up = 50, .left = 50, .right = 50}, {325, 677}, {325, 622}, 180},
};

// The last four folds go straight, yet are also limited in their own direction: the eighth needs
// more than 50 up and is cancelled beyond 100.
constexpr Fold kOwlFolds[]{
    {{.up = 50}, {.down = 50, .left = 50, .right = 50}, {322, 337}, {319, 521}, 0},
    {{.up = 50, .left = 50}, {.up = 100, .down = 50, .left = 100, .right = 50}, {536, 609}, {383, 706}, -60},
    {{.up = 50, .right = 50}, {.up = 100, .down = 50, .left = 50, .right = 100}, {124, 617}, {270, 722}, 60},
    {{.down = 50, .left = 10},
     {.up = 50, .down = 100, .left = 100, .right = 50},
     {294, 791},
     {242, 642},
     190},
    {{.down = 50, .right = 10},
     {.up = 50, .down = 100, .left = 50, .right = 100},
     {345, 800},
     {378, 684},
     170},
    {{.right = 50}, {.up = 50, .down = 50, .left = 50}, {162, 718}, {245, 721}, 90},
    {{.left = 50}, {.up = 50, .down = 50, .right = 50}, {502, 720}, {396, 719}, -90},
    {{.up = 50}, {.up = 100, .down = 50, .right = 50}, {320, 563}, {322, 650}, 0},
    {{.down = 70}, {.up = 50, .down = 100, .right = 50}, {321, 814}, {325, 671}, 180},
    {{.up = 50}, {.up = 100, .down = 50, .right = 50}, {324, 522}, {324, 644}, 0},
    {{.down = 30}, {.up = 50, .down = 100, .right = 50}, {322, 690}, {325, 647}, 180},
};

// A row's position gives the design its number, which is also part of its picture names, so the
// two must stay in step.
constexpr std::array<PaperDesign, kPaperDesigns> kDesigns{{
    {.folds = std::span(kPigFolds).first(4)},
    {.folds = kPigFolds},
    {.folds = kElephantFolds},
    {.folds = kOwlFolds,
     .hintFrom = {360, 285},
     .hintTo = {368, 537},
     .foldSparkle = {318, 694},
     .paintSparkle = {318, 694}},
}};

constexpr double kLongestStride = 50;  // of a finger in one tick

constexpr std::array kDirections{&Reach::up, &Reach::down, &Reach::left, &Reach::right};

// Y grows upwards. A swipe of (-60, -104) reaches 104 down and 60 left, while up and right come
// out negative and pass no limit.
Reach reachOf(Point swipe) { return {.up = swipe.y, .down = -swipe.y, .left = -swipe.x, .right = swipe.x}; }

}  // namespace

bool Fold::cancelledBy(Point swipe) const {
  return std::ranges::any_of(kDirections, [&](auto way) {
    // Without the test for 0, a direction left out would cancel the fold at the first movement
    // that way.
    return cancelsBeyond.*way > 0 && reachOf(swipe).*way > cancelsBeyond.*way;
  });
}

bool Fold::completedBy(Point swipe) const {
  return std::ranges::all_of(kDirections, [&](auto way) {
    return completesBeyond.*way == 0 || reachOf(swipe).*way > completesBeyond.*way;
  });
}

bool Fold::completedBetween(Point earlier, Point swipe) const {
  const double stride = distance(earlier, swipe);
  if (stride > kLongestStride) return false;
  // Walks the path one unit at a time. In the pig's second fold, a move from (-48, -80) to (-60,
  // -104) starts short of 50 left and ends beyond 100 down, but five steps along, at about (-50.2,
  // -84.5), the fold is complete. A stride of 0 never enters the loop, so nothing is divided by
  // it.
  for (int gone = 1; gone < stride; ++gone) {
    const Point passed = earlier + (swipe - earlier) * (gone / stride);
    if (completedBy(passed) && !cancelledBy(passed)) return true;
  }
  return false;
}

bool Fold::asLongAsArrow(Point swipe) const {
  // The elephant's last arrow is 55 long while its fold needs more than 70 down, so a finger
  // lifted after more than 54 has done enough.
  const Reach shown = reachOf(arrowEnd - arrowStart);
  return std::ranges::all_of(kDirections, [&](auto way) {
    return completesBeyond.*way == 0 || reachOf(swipe).*way > shown.*way - 1;
  });
}

// Numbers start at 1, and at() throws for one outside the table.
const PaperDesign& paperDesign(int number) { return kDesigns.at(number - 1); }

}  // namespace daycare
