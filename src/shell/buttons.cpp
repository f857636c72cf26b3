#include "shell/buttons.h"

#include <utility>

#include "shell/application.h"

namespace daycare {

Action squeeze(Squeeze how) {
  return sequence(scaleTo(how.secondsEach, how.down), scaleTo(how.secondsEach, how.up));
}

void TapLock::engage(double seconds) {
  stopActions();
  run(delay(seconds));
}

void TapLock::press(Node& button, double lockSeconds, Squeeze how, Action then) {
  engage(lockSeconds);
  playSound("ButtonTap.mp3");
  button.run(squeeze(how), std::move(then));
}

Action pulsing(double first, double second, double secondsEach) {
  return forever(squeeze({first, second, secondsEach}));
}

Action videoButtonDance(double first, double second, double breath) {
  return forever(repeat(3, squeeze({first, second, 0.3})), delay(breath), jumpBy(1, {}, 10, 3),
                 delay(randomInt(2, 3)));
}

void openStorePage() { director().openUrl(app().links.store); }

void openVideoChannel() { director().openUrl(app().links.video); }

}  // namespace daycare
