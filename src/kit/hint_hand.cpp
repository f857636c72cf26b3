/*
 * Shows the player a move by looping a hand picture over the scene. Each new hint first parks the
 * hand, which ends the old loop, and then records itself for hint() to report.
 */
#include "kit/hint_hand.h"

#include "engine/names.h"
#include "kit/conventions.h"

namespace daycare {

HintHand::HintHand() : Sprite("head_click1.png") {
  arrange(OffscreenPoint, {.z = 10, .globalZ = 5, .hidden = true});
}

void HintHand::HandAnimation(Point from, Point to, Mode mode, double duration, int rotationFrom,
                             int rotationTo) {
  // Has to precede the next line, since park() clears hint_.
  park();
  hint_ = {from, mode == Mode::kTap ? from : to, mode};
  setPicture("head_click1.png");
  setPosition(from);
  setRotation(rotationFrom);
  if (mode == Mode::kTap) {
    run(delay(0.7), appear(), forever(animate(1, frames("head_click%d.png", 1, 2))));
    return;
  }
  // With no time for the way back, a slide jumps to its start.
  const double wayBack = mode == Mode::kRub ? duration : 0;
  run(appear(), forever(together(moveTo(duration, to), rotateTo(duration, rotationTo)),
                        together(moveTo(wayBack, from), rotateTo(wayBack, rotationFrom))));
}

void HintHand::showAndTapAt(Point at, int rotation) {
  // tapAt() hides the hand, so show() must come after it.
  tapAt(at, rotation);
  show();
}

void HintHand::park() {
  stopActions();
  setPosition(OffscreenPoint);
  hide();
  hint_.reset();
}

}  // namespace daycare
