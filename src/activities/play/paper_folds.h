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
  // A slanting fold is complete only for a short stretch before the swipe goes too far, and a brisk finger
  // may cross that stretch between two moves. A leap longer than a finger's stride does not count.
  bool completedBetween(Point earlier, Point swipe) const;
  // A few arrows turn back just short of what their fold needs. A finger that is lifted there has done all
  // that it was shown.
  bool asLongAsArrow(Point swipe) const;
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
