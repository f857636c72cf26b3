#pragma once

#include "activities/outdoor/room_arrows.h"

namespace daycare {

// Things lie about, each under an arrow, and the child carries them away one by one.
class CarryingChore {
 public:
  CarryingChore(ActivityScene& scene, const Room::Sprites& things, const RoomArrows& arrows, Callback onDone);
  virtual ~CarryingChore() = default;

 protected:
  void offerThings();
  // Puts the arrows back over what is left.
  void markThings() const { arrows_.mark(things_, kArmed, HoppingArrow::kAgain); }
  bool allDone() const { return DoneCount == std::ssize(things_); }

  // A thing lands when it meets this while this shows.
  virtual const Sprite& target() const = 0;
  virtual void showWhereItBelongs(int index) = 0;
  virtual void land(int index) = 0;
  virtual void hideWhereItBelongs() { arrows_.destination().dismiss(); }

  ActivityScene& scene_;
  const Room::Sprites& things_;
  const RoomArrows& arrows_;
  Callback onDone_;
  int DoneCount = 0;

 private:
  void offer(int index);
  void leaveFinger(double deafFor);
};

}  // namespace daycare
