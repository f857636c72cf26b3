#include "support/play_through.h"

namespace daycare {
namespace {

std::string rideInSight(const Child& child) {
  if (child.sees("MGParkViewSlider.png")) return "slider";
  return child.sees("MGParkViewRound.png") ? "roundabout" : "up-down";
}

// The hand shows every move here, and comes back after every miss.
void play(Child& child) {
  if (!child.hint()) return;
  if (child.armed("MGPlayThingPopup_*")) {
    child.step("tap the wish");
  } else if (child.armed("MGGirlBabyBody.png")) {
    child.step("onto the " + rideInSight(child));
  } else {
    child.step("start the " + rideInSight(child));
  }
  child.followHint();
}

const PlayThrough kSecondPark("ParkView1", play);

}  // namespace
}  // namespace daycare
