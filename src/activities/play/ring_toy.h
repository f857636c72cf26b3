#pragma once

#include <vector>

#include "kit/activity_scene.h"

namespace daycare {

// Six rings lie on the floor. Any may be picked up, but the stand takes only the largest that is left.
class RingToy {
 public:
  static constexpr Point kStand{145, 165};

  RingToy(ActivityScene& scene, Callback onStacked);

  // Offers the rings that are left, and shows the way for the next.
  void offerRings();

 private:
  enum class Pose { kLying = 1, kHeld = 2, kStacked = 3 };

  Sprite& ring(int number) const { return *rings_[number - 1]; }
  void pose(int number, Pose pose) const;
  void offerRing(int number);
  bool reachesStand() const;
  void accept(int number);
  void countRing();
  void refuse(int number);
  void layDown(int number);

  ActivityScene& scene_;
  Callback onStacked_;
  Sprite& stand_;  // tagged with the ring that it takes next
  std::vector<Sprite*> rings_;
  int PieceCounter = 1;  // the ring that must go on next
};

}  // namespace daycare
