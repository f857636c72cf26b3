/*
 * Runs the dressing game from the bar sliding in to the handover of the doll. A press goes through
 * a squeeze, a change of clothes and sparkles, each started by the end of the step before, and the
 * first press in a category also pops its tick. The last tick brings up the done button, which
 * hands the doll over and closes the popup.
 */
#include "activities/play/doll_dressing.h"

#include <algorithm>
#include <utility>

namespace daycare {

DollDressing::DollDressing(ActivityScene& room, HandOver onDressed)
    : MiniGamePopup(room), onDressed_(std::move(onDressed)) {
  doneButton_.run(pulse(1, 0.9));
  addButton(Doll::kTop, {97, 106}, {303, 555});
  addButton(Doll::kSkirt, {248, 104}, {300, 424});
  addButton(Doll::kTrimmings, {397, 95}, {298, 503});
  addButton(Doll::kShoes, {543, 101}, {302, 315});
}

void DollDressing::addButton(Doll::Category category, Point at, Point sparkleAt) {
  // Categories count from 1, so the ticks stand at x 95, 245, 395 and 545.
  const Point tickAt{95 + 150 * (category - 1), 60};
  buttons_.push_back({.category = category,
                      .face = bar_.addSprite(numbered("DollPenalThumb_%d.png", category), at),
                      .tick = bar_.addSprite("DollPenalRigthClick.png", tickAt, {.z = 2, .scale = 0}),
                      .sparkleAt = sparkleAt});
}

void DollDressing::enter() {
  bar_.run(appear(), slideIn(0.3, fromBottom(320, 100)), delay(0.3), [this] { offerButtons(); });
}

void DollDressing::offerButtons() {
  // The handlers keep references into buttons_. All buttons must be added before this runs,
  // because a later push_back could move them.
  for (const Button& button : buttons_) {
    hub().gestures().offer({.item = button.face,
                            .onlyIf = [this](const Touch&) { return DollPopupShown; },
                            .onBegin = [this, &button](const Touch&) { press(button); }});
  }
  hub().hand().tapAt(fromBottom(128, 102), -60);
}

void DollDressing::press(const Button& button) {
  hub().hand().park();
  hub().InputLock(1);
  playSound("ItemTap.mp3");
  button.face.run(squeeze(0.1, 0.9), [this, &button] { changeItem(button); });
}

void DollDressing::changeItem(const Button& button) {
  doll_.wearNext(button.category).run(squeeze(0.2, 1.1), sound("sound_4.mp3"), [this, &button] {
    dollSparkles_.restartAt(button.sparkleAt);
    // The tag on the tick records that the category has been used, so later presses change the
    // item without popping the tick again.
    if (button.tick.tag() != kDone) popTick(button.tick);
  });
}

void DollDressing::popTick(Sprite& tick) {
  // Tagged before the animation starts, so that a change of clothes during it finds the tick
  // already done.
  tick.setTag(kDone);
  tick.setScale(1.5);
  tick.run(together(scaleTo(0.3, 1), rotateTo(0.3, 720)), [this, &tick] {
    tickSparkles_.restartAt(tick.position());
    const auto used = [](const Button& button) { return button.tick.tag() == kDone; };
    // Checked as each tick lands: after three categories one tick is still untagged, and the done
    // button stays hidden.
    if (std::ranges::all_of(buttons_, used)) offerDoneButton();
  });
}

void DollDressing::offerDoneButton() {
  doneButton_.show();
  hub().offerTap(
      doneButton_, [this] { finish(); }, kIdle);
}

void DollDressing::finish() {
  playSound("ButtonTap.mp3");
  hub().InputLock(1.3);
  // The button has pulsed since the constructor and may be stopped anywhere between 0.9 and 1, so
  // its scale is reset before the squeeze.
  doneButton_.stopActions();
  doneButton_.setScale(1);
  doneButton_.run(squeeze(0.1, 0.9), vanish(), [this] {
    // The doll is a child of this popup and is passed by reference, so it is handed over before
    // solved() starts closing. Every category has been used by now, so each holds an item from 1
    // to 5.
    onDressed_(doll_);
    // From here on the buttons' onlyIf refuses presses while the popup shrinks.
    DollPopupShown = false;
    solved(sequence(sound("pop up Window close.mp3"), scaleTo(0.3, 0)));
  });
}

}  // namespace daycare
