/*
 * Sets up a hidden button that pulses endlessly, and on a touch replaces the pulse by one
 * sequence: squeeze, onPressed, vanish, 0.5 s of waiting, onDone.
 */
#include "kit/done_button.h"

#include <utility>

#include "kit/activity_scene.h"

namespace daycare {

DoneButton::DoneButton(ActivityScene& scene, Setup setup)
    : Sprite("SettingItem5.png"), scene_(scene), setup_(std::move(setup)) {
  arrange(setup_.at, {.globalZ = 3, .scale = setup_.scale, .hidden = true});
  run(forever(wobble(0.5, setup_.scale)));
  scene_.gestures().offer({.item = *this,
                           .tag = std::nullopt,
                           .onlyIf = [this](const Touch&) { return visible(); },
                           .onBegin = [this](const Touch&) { press(); }});
}

void DoneButton::press() {
  playSound("ButtonTap.mp3");
  scene_.InputLock(1.3);
  scene_.hand().park();
  // The endless wobble must stop first, or it would go on changing the scale during the squeeze.
  stopActions();
  setScale(setup_.pressedScale.value_or(setup_.scale));
  run(squeeze(0.1, setup_.scale - 0.1, setup_.scale), setup_.onPressed, vanish(), delay(0.5), setup_.onDone);
}

}  // namespace daycare
