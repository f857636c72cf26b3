#pragma once

#include "activities/outdoor/carrying_chore.h"

namespace daycare {

// Each toy goes to its own place, which a grey copy shows while the toy is held.
class TidyingChore : public CarryingChore {
 public:
  TidyingChore(ActivityScene& scene, const Room& room, const RoomArrows& arrows, Callback onDone);

  void start() { offerThings(); }

 private:
  const Sprite& target() const override { return guide_; }
  void showWhereItBelongs(int index) override;
  void hideWhereItBelongs() override;
  void land(int index) override;
  void countToy(Point place);

  const Room& room_;
  Sprite& guide_;
};

}  // namespace daycare
