/*
 * Drives a lock that counts as engaged for as long as its own delay runs, and the press sequence
 * built on it: lock, tap sound, squeeze, follow-up action.
 */
#include "shell/buttons.h"

#include <utility>

#include "shell/application.h"

namespace daycare {

void TapLock::engage(double seconds) {
  // A new engagement replaces the time left, even when it is shorter.
  stopActions();
  run(delay(seconds));
}

void TapLock::click(double seconds) {
  engage(seconds);
  playSound("ButtonTap.mp3");
}

void TapLock::press(Node& button, double seconds, Action then) {
  click(seconds);
  button.run(squeeze(0.2, 0.9), std::move(then));
}

Action videoButtonDance(double first, double second, double breath) {
  return forever(repeat(3, squeeze(0.3, first, second)), delay(breath), jumpBy(1, {}, 10, 3),
                 delay(randomInt(2, 3)));
}

void openStorePage() { director().openUrl(app().links.store); }

void openVideoChannel() { director().openUrl(app().links.video); }

}  // namespace daycare
