#include "support/play_through.h"

namespace daycare {
namespace {

// The screen does not tell which buttons have been tried, but none is skipped by this round: switch on
// whatever is off, with the cannon, which switches itself off, after the others.
void play(Child& child) {
  for (const auto& [number, name] :
       {std::pair{1, "cap"}, {2, "blower"}, {4, "streamers"}, {5, "treats"}, {6, "disco"}, {3, "cannon"}}) {
    const auto button = child.sees(numbered("KidsPartyPanelThumb_%d.png", number), kIdle);
    if (!button) continue;
    child.step(name);
    child.tap(child.middle(*button));
    child.wait(0.45);
    return child.look(std::string(name) + " tapped");
  }
}

const PlayThrough kKidsParty("KidsParty", play);

}  // namespace
}  // namespace daycare
