/*
 * Runs the dialog that asks about leaving an activity. While it is open it raises IsQuitBool in
 * the shared state and takes every touch; quitting logs the exit and replaces all scenes, while
 * closing shrinks the dialog and then lowers the flag.
 */
#include "shell/quit_dialog.h"

#include <utility>

#include "bridge/java_calls.h"
#include "shell/activity_list.h"
#include "shell/activity_order.h"

namespace daycare {

QuitDialog::QuitDialog(TapLock& lock)
    : Layer(layerOffset(), {.z = 5, .globalZ = kGlobalZ, .scale = 0}), lock_(lock) {
  state_.IsQuitBool = true;
  setTouchEnabled(true);
  setSwallowsTouches(true);
  moreGamesButton_.run(forever(scaleTo(0.5, 0.82, 0.9), scaleTo(0.5, 0.9, 0.81), scaleTo(0.5, 0.9)));
  videoButton_.run(delay(0.8), videoButtonDance(1, 0.9, 0.3));
  run(scaleTo(0.5, 1).eased(Ease::kElasticIn), sound("pop up Window open.mp3"));
}

// A cooking scene may end by itself under the dialog. The scene beneath it must not stay deaf.
QuitDialog::~QuitDialog() { letActivityGoOn(); }

void QuitDialog::letActivityGoOn() {
  // Lowers the flag only once per dialog. An old dialog that is destroyed late thus cannot clear
  // the flag a newer one has raised.
  if (std::exchange(open_, false)) state_.IsQuitBool = false;
}

bool QuitDialog::onTouchesBegan(const Touch& touch) {
  // Returns open_, so touches are still swallowed while the buttons are locked, and let through
  // once the dialog has closed.
  if (!open_ || lock_.engaged() || state_.isPlayAreaPopupOpen) return open_;
  if (quitButton_.isUnder(touch)) {
    strip_.ignoreTaps();
    press(quitButton_, [this] { quit(); });
  } else if (closeButton_.isUnder(touch)) {
    strip_.ignoreTaps();
    press(closeButton_, [this] { close(); });
  } else if (moreGamesButton_.isUnder(touch)) {
    press(moreGamesButton_, Plovix::showMoreApps);
  } else if (videoButton_.isUnder(touch)) {
    press(videoButton_, openVideoChannel);
  }
  return true;
}

void QuitDialog::press(Sprite& button, Action then) {
  lock_.click(2);
  // Based on the button's scale at the press: from 1 it goes to 0.9 and back to 1.
  button.run(squeeze(0.1, button.scaleX() - 0.1, button.scaleX()), std::move(then));
}

void QuitDialog::quit() {
  logActivity(Moment::kExit);
  director().replaceAllScenes(NewLevelScreen::createScene);
}

void QuitDialog::close() {
  // The opening animation may still be running and would work against the shrinking.
  stopActions();
  run(scaleTo(0.2, 0), [this] { letActivityGoOn(); });
}

void QuitDialog::dismiss() {
  letActivityGoOn();
  remove();
}

}  // namespace daycare
