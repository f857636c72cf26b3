/*
 * Shows a girl's picture and runs an endless blink on separate eyelids laid over it, so the
 * blinking carries on when cheer() changes the picture.
 */
#include "shell/posing_girl.h"

#include <array>

#include "engine/engine.h"

namespace daycare {
namespace {

// Indexed by girl - 1; the different waits keep the girls from blinking in unison.
constexpr std::array<double, kGirlCount> kWaitBeforeBlink{0.5, 1, 1.25, 1.5};

}  // namespace

PosingGirl::PosingGirl(int girl, Point at, const Look& look, int longestPause)
    : Sprite(numbered("MainScreenGirl_%d_1.png", girl)), girl_(girl) {
  arrange(at, look);
  Sprite& eyelids = addSprite(numbered("MainScreenGirlEye_%d_1.png", girl), {146, 208}, {.hidden = true});
  eyelids.run(
      forever(delay(kWaitBeforeBlink[girl - 1]), blink(1, 2), vanish(), delay(randomInt(2, longestPause))));
}

void PosingGirl::cheer() { setPicture(numbered("MainScreenGirl_%d_2.png", girl_)); }

}  // namespace daycare
