/*
 * Plays the opening as a chain in which the last step of each method calls the next: dropLogo,
 * raiseCaption, fillBar, and then the fade to MainScreen.
 */
#include "alternative/splash_screen.h"

#include "alternative/leaving.h"
#include "shell/home_screen.h"

namespace daycare {

SplashScreen::SplashScreen() {
  setTouchEnabled(true);
  bar_.setPosition(barFrame_.centre());
  dropLogo();
}

void SplashScreen::dropLogo() {
  const Action wobble = sequence(scaleTo(0.15, 0.33, 0.38), scaleTo(0.15, 0.38, 0.33), scaleTo(0.15, 0.35));
  logo_.run(
      delay(0.5), moveTo(1, kLogoPlace).eased(Ease::kExponentialOut), jumpTo(0.5, kLogoPlace, 50, 2),
      [this] { logo_.setPicture("ZorvaneLogo.png"); }, wobble, [this] { raiseCaption(); });
}

void SplashScreen::raiseCaption() {
  caption_.run(moveTo(0.5, {320, 515}).eased(Ease::kBackOut), moveTo(0.3, kCaptionPlace),
               jumpTo(0.5, kCaptionPlace, 50, 1), [this] { fillBar(); });
}

void SplashScreen::fillBar() {
  // The bar's progress runs as an action of its own and does not hold up the frame's sequence, so
  // the frame waits the same 5 seconds. Change both together.
  barFrame_.run(
      fadeTo(0.5, 255), [this] { bar_.run(progressTo(5, 100)); }, delay(5),
      [] { fadeToScene(MainScreen::createScene); });
}

}  // namespace daycare
