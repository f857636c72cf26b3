/*
 * Adds a bin and a tossed copy of each piece to the dragging that CarryingChore provides.
 */
#pragma once

#include "activities/outdoor/carrying_chore.h"

namespace daycare {

// The litter goes into the dustbin.
class LitterChore : public CarryingChore {
 public:
  LitterChore(ActivityScene& scene, const Room& room, const RoomArrows& arrows, Callback onDone);

  void start();

 private:
  // The drop target is the arrow over the bin, so a piece let go before that arrow shows does not
  // land.
  const Sprite& target() const override { return arrows_.destination(); }
  void showWhereItBelongs(int index) override;
  void land(int index) override;
  void swallow(Point slot);
  void closeBin();

  Sprite& bin_;
  Room::Sprites copiesInBin_;
  ParticleSystem* puff_ = nullptr;
  ParticleSystem& fullStars_;
};

}  // namespace daycare
