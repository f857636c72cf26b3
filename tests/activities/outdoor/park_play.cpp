#include <array>

#include "support/play_through.h"

namespace daycare {
namespace {

struct RideLook {
  std::string name;
  const char* picture;
};

const std::array<RideLook, 3> kRides{
    {{"see-saw", "SawAnim_*"}, {"swing", "ZulaAnimation_*"}, {"horse", "ParkHorse_With_Baby_*"}}};

// A wish and its ride show the same picture, and the hand points at whichever is armed.
void play(Child& child) {
  if (!child.hint()) return;
  for (const RideLook& ride : kRides) {
    if (!child.armed(ride.picture)) continue;
    child.step((child.sees("LodingPrgressBack.png") ? "ride the " : "wish for the ") + ride.name);
    return child.followHint();
  }
}

const PlayThrough kPark("ParkView", play);

}  // namespace
}  // namespace daycare
