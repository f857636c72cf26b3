#pragma once

#include "activities/outdoor/room_arrows.h"
#include "kit/rubbing.h"

namespace daycare {

// A tool slides in, and the child rubs one kind of dirt away with it.
class RubbingChore {
 public:
  enum Tool { kDuster, kSponge, kMop, kRemover, kTowel };
  struct Row;

  RubbingChore(ActivityScene& scene, const Room& room, const RoomArrows& arrows, Tool tool, Callback onDone);

  void start();

 private:
  Point home() const;
  Point wings() const;
  void pickUp();
  void markDirt() const;
  void rub();
  void putDown(double deafFor);
  void finish();

  ActivityScene& scene_;
  const Room& room_;
  const RoomArrows& arrows_;
  const Row& row_;
  const Room::Sprites& dirt_;
  Callback onDone_;
  Sprite& tool_;
  ParticleSystem& spray_;
  OpacityTimer rubSound_;
};

}  // namespace daycare
