/*
 * Plays the maker's name animation, then counts a progress bar from 0 to 100 on a timer and moves
 * on to the home screen. The count follows the clock, not any loading: 100 steps of 0.2 seconds
 * take about 20 seconds.
 */
#include "shell/first_loading_scene.h"

#include "engine/store.h"
#include "shell/application.h"
#include "shell/home_screen.h"
#include "shell/music.h"

namespace daycare {

TextStyle lodingScreenStart::readoutStyle() {
  return {.font = "ARCO for OSX.otf", .size = 50, .outline = 3, .outlineColor = {0, 0, 255}};
}

lodingScreenStart::lodingScreenStart() {
  background_.setScale(1, 1.5);
  // The name narrows to nothing and widens again, and only then does the bar's timer start.
  makerName_.run(delay(1), scaleTo(0.5, 0.5, 0.5), scaleTo(0.5, 0, 0.5), scaleTo(0.5, 0.5, 0.5),
                 [this] { schedule("progress_done", 0.2, [this] { progress_done(); }); });
  barFrame_.setScale(0.3, 1);
  barFrame_.run(moveTo(0.5, {320, 207}).eased(Ease::kBackInOut));
  bar_.setPosition(barFrame_.centre());
  caption_.run(forever(animate(0.2, frames("Qarn_L_Text_%d.png", 2, 4))));
  setKeysEnabled(true);
  scheduleOnce("LoadBgMusic", 0.5, LoadBgMusic);
}

void lodingScreenStart::progress_done() {
  bar_.setPercent(++steps_);
  count_.setText(std::to_string(steps_));
  count_.setScale(1);
  percentSign_.setScale(1);
  if (steps_ == 100) finish();
}

void lodingScreenStart::finish() {
  unschedule("progress_done");
  Store& store = director().store();
  // Read before it is set, so this launch sees what an earlier one left behind.
  app().state.RateUsManage = store.getBool("FirstTimeRateUs");
  store.setBool("FirstTimeRateUs", true);
  director().replaceScene(MainScreen::createScene);
}

}  // namespace daycare
