#pragma once

#include <array>

#include "activities/outdoor/room.h"

namespace daycare {

// An arrow that hops on the spot.
class HoppingArrow : public Sprite {
 public:
  // How long it waits before it shows.
  static constexpr double kAtPickUp = 0.1;
  static constexpr double kAgain = 0.2;
  static constexpr double kAtNewStep = 0.7;

  static constexpr Point kOverTarget{0, 50};

  explicit HoppingArrow(double scale);
  void showAt(Point at, double after, double rotation = 0);
  void dismiss();
};

// The room's arrows: one for each thing that is still to be done, and one for where the held thing belongs.
class RoomArrows {
 public:
  // Where the held thing goes, the arrow is as large as its drop target. Nine of that size over the litter
  // would hide the pieces and one another, so the arrows over what is still to do are smaller.
  static constexpr double kDestinationScale = 0.6;
  static constexpr double kSpotScale = 0.4;

  explicit RoomArrows(Node& parent);

  HoppingArrow& destination() const { return destination_; }
  HoppingArrow& spot(int index) const { return *spots_.at(index); }
  // An arrow over each of the things that carries the tag.
  void mark(const Room::Sprites& things, ActiveTag tag, double after) const;
  void dismissSpots() const;

 private:
  HoppingArrow& destination_;
  std::array<HoppingArrow*, 9> spots_{};
};

}  // namespace daycare
