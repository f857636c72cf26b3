/*
 * Lays an unseen dirt picture on the girl's face and lets a dragged towel rub on it. Moves count
 * only while the probe that follows the finger meets the dirt. When the rub reports that it is
 * done, the drag ends, the reward and her celebration follow, and the towel slides home and then
 * away.
 */
#include "kit/figure/dirty_mouth.h"

namespace daycare {
namespace {

constexpr RubFill kWipe{.step = -2, .threshold = 6};

}  // namespace

DirtyMouth::DirtyMouth(ActivityScene& scene, BabyFigure& girl)
    : scene_(scene),
      girl_(girl),
      dirt_(girl.face().addSprite("EatingViewMouthDurt.png", {182, 37}, {.opacity = 0})),
      FaceProbe(girl.face().add<HitProbe>()) {
  FaceProbe.setScale(1.5);
}

void DirtyMouth::offerTowel(const Wiping& wiping) {
  wiping.hint();
  // The callbacks hold copies of wiping, but the towel inside is a reference and must outlive the
  // offer.
  scene_.drag().offer({.item = wiping.towel,
                       .home = wiping.home,
                       .onMove = [this, wiping](const Touch& touch) { wipe(wiping, touch); },
                       .onReturned = wiping.hint});
}

void DirtyMouth::wipe(const Wiping& wiping, const Touch& touch) {
  FaceProbe.follow(touch);
  if (!FaceProbe.meets(dirt_)) return;
  towelSound_.play();
  if (!kWipe.rub(dirt_)) return;

  scene_.drag().finish(1);
  audio().stopAllEffects();
  scene_.reward({309, 593});
  girl_.celebrate();
  wiping.towel.run(slideIn(0.3, wiping.home), delay(0.3), moveTo(0.3, wiping.away), delay(0.3),
                   wiping.onClean);
}

}  // namespace daycare
