#pragma once

#include "engine/sprite.h"

namespace daycare {

// One family of "ConficParticalFlow_%d_%d.png".
struct ConfettiSet {
  int number;
  int pictures;
};

inline constexpr ConfettiSet kSweets{1, 25};
inline constexpr ConfettiSet kCharms{2, 21};
inline constexpr ConfettiSet kPaperStreamers{3, 22};

// One piece tumbles from above the screen to below it.
void dropConfetti(Node& layer, ConfettiSet set);

// A party popper that slides in at a bottom corner, bursts and leaves.
class ConfettiCannon {
 public:
  enum class Side { kLeft = 1, kRight = 2 };

  ConfettiCannon(Node& layer, Side side);

  void fire(Callback onBurst, Callback onGone);

 private:
  bool onTheLeft() const { return side_ == Side::kLeft; }
  Point atItsCorner(Point place) const;
  Point firingPlace() const;
  Point waitingPlace() const;
  void ConfiParticalRun();
  void throwBigPieces();
  void throwStars();

  Node& layer_;
  Side side_;
  Sprite& back_;
};

}  // namespace daycare
