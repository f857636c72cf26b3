#pragma once

#include <span>

#include "engine/geometry.h"

namespace daycare {

// How far a swipe has gone each way. In a fold's rules, 0 leaves that direction out.
struct Reach {
  double up = 0;
  double down = 0;
  double left = 0;
  double right = 0;
};

struct Fold {
  Reach completesBeyond;  // all of these
  Reach cancelsBeyond;    // any of these
  Point arrowStart;
  Point arrowEnd;
  double arrowRotation;

  bool cancelledBy(Point swipe) const;
  bool completedBy(Point swipe) const;
};

struct PaperDesign {
  std::span<const Fold> folds;
  Point hintFrom{359, 806};  // the hand shows the first fold
  Point hintTo{348, 576};
  Point foldSparkle{307, 462};
  Point paintSparkle{315, 464};
};

inline constexpr int kPaperDesigns = 4;

// 1 the dog, 2 the pig, 3 the elephant, 4 the owl.
const PaperDesign& paperDesign(int number);

}  // namespace daycare
