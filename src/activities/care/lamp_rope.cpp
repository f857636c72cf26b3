#include "activities/care/lamp_rope.h"

#include <algorithm>

namespace daycare {
namespace {

constexpr Point kRest{140, 1120};
// The cord hangs where the phones' panel leaves a gap between its buttons, and the star below the buttons of
// every screen, with room to bounce.
constexpr Point kStar{80, -244};
constexpr float kClicksAt = 1020;

}  // namespace

// Its star shines through the dark, where it is the one thing to touch.
LampRope::LampRope(ActivityScene& scene)
    : Sprite("SleppingVIewLight_Rop.png"),
      scene_(scene),
      star_(addSprite("BedroomRopeStar.png", centre() + kStar, {.globalZ = 1})) {
  setPosition(kRest);
}

void LampRope::offerPull(Switch what) {
  switch_ = std::move(what);
  hint();
  scene_.gestures().offer(
      {.item = star_,
       .tag = switch_.tag,
       .onBegin =
           [this](const Touch&) {
             // Caught on its way up, it must not bring the hint back under the finger.
             stopActions();
             scene_.hand().park();
           },
       .onMove = [this](const Touch& touch) { pull(touch); },
       .onRelease = [this](const Touch&) { run(moveTo(0.2, kRest), [this] { hint(); }); }});
}

void LampRope::hint() { scene_.hand().slide({179, 903}, {181, 782}, 1, -60, -60); }

void LampRope::pull(const Touch& touch) {
  setPosition(position() + Point{0, std::min(touch.delta().y, 0.0F)});
  if (position().y > kClicksAt) return;

  scene_.gestures().finish();
  scene_.gestures().withdraw(star_);
  scene_.InputLock(1);
  run(moveTo(0.2, kRest), switch_.clicked, jumpTo(1, kRest, 10, 2), switch_.settled, delay(0.5),
      switch_.next);
}

}  // namespace daycare
