/*
 * Plays the sleeping activity by following the hand wherever it shows; the table only gives the
 * step its name. Without the hand there is the pacifier to carry, or the night to wait through.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

// Rope, radio and girl are each used twice, and the tag tells the second use from the first.
constexpr Hinted kHinted[]{
    {"BedroomRopeStar.png", kArmed, "light on"},
    {"SleppingViewBedBlancte.png", kArmed, "blanket"},
    {"SleppingViewBedPillow.png", kArmed, "pillow"},
    {"BabyBody_*", kArmed, "into bed"},
    {"SleppingViewDressthumb.png", kArmed, "night dress"},
    {"SleppingViewBadChader.png", kArmed, "cover"},
    {"SleppingViewRadioBtn.png", kArmed, "radio on"},
    {"BedroomRopeStar.png", kArmedAgain, "light off"},
    {"SleppingViewRadioBtn.png", kArmedAgain, "radio off"},
    {"SleppinViewPacifier.png", kArmed, "pacifier out"},
    {"BabyBody_*", kArmedAgain, "out of bed"},
};

void play(Child& child) {
  if (child.hint()) {
    if (const Hinted* item = armedAmong(child, kHinted)) child.step(item->step);
    return child.followHint();
  }
  // The pacifier on the tray has no hand: it hops.
  if (const auto pacifier = child.armed("SleppinViewPacifier.png")) {
    child.step("pacifier in");
    return child.carryToArrow(child.middle(*pacifier));
  }
  // The room is dark before the first pull at the rope too, so the pacifier has to be in sight as
  // well.
  if (child.sees("BlackBgTT.png") && child.sees("SleppinViewPacifier.png")) child.step("asleep");
}

const PlayThrough kSleeping("SleepingVIew", play);

}  // namespace
}  // namespace daycare
