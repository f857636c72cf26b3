/*
 * Keeps the toys moving one at a time: a random pick runs its move, rests a second and calls
 * ItemEffect again. A pick that finds the toys hidden schedules nothing, so the chain ends there.
 */
#include "alternative/second_park/park_toys.h"

namespace daycare {

ParkToys::ParkToys() {
  setZ(1);
  ItemEffect();
}

void ParkToys::ItemEffect() {
  if (!visible()) return;
  const Action passTheTurn = sequence(delay(1), [this] { ItemEffect(); });
  const Action bounce = repeat(2, jumpBy(1, {}, 10, 1));
  switch (randomInt(1, 4)) {
    case 1: frog_.run(leapFrog(), passTheTurn); break;
    case 2: ball_.run(bounce, passTheTurn); break;
    case 3:
      car_.run(moveTo(5, fromBottomRight(499, 99)), moveTo(5, fromBottomLeft(119, 99)), passTheTurn);
      break;
    default: duck_.run(bounce, passTheTurn); break;
  }
}

Action ParkToys::leapFrog() {
  const auto leap = [this](double height) {
    return sequence(
        delay(0.2), [this] { frog_.setPicture("MGBVToys_1.png"); }, jumpBy(1, {}, height, 1),
        [this] { frog_.setPicture("MGBVToys_1_1.png"); });
  };
  // Six hops in all: 20, 15 and 10 high, then the same three again after the rest.
  return repeat(2, leap(20), leap(15), leap(10), delay(0.3));
}

}  // namespace daycare
