#pragma once

#include "kit/figure/baby_figure.h"

namespace daycare {

// The girl who lives in the second park, whoever the child has chosen.
class ParkGirl : public BabyFigure {
 public:
  static constexpr Point kOnTheLawn{320, 320};

  explicit ParkGirl(Node& parent);

  // Hers starts the blinking afresh as well.
  void StopAnimation();
  // Stills her and sets her down, at the size about which she breathes and the place where her hops end.
  void settle(Point home, double scale);
  void rejoice();
};

}  // namespace daycare
