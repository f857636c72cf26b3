/*
 * Starts a tune together with a repeating callback and a closing one, and ends all three at once.
 */
#include "activities/play/tune_timer.h"

#include <utility>

#include "engine/engine.h"
#include "shell/application.h"

namespace daycare {

void TuneTimer::start(const std::string& file, double seconds, Callback everySecond, Callback onEnd) {
  schedule("SoundParticalEffect", 1, 0.5, std::move(everySecond));
  audio().playMusic(file, Play::kOnce);
  // `seconds` decides when `onEnd` runs, not the length of the file.
  run(delay(seconds), std::move(onEnd));
}

void TuneTimer::hold(bool held) {
  // The running delay stands for a tune in progress; once it has run out there is nothing to hold.
  if (hasActions()) audio().holdMusic(held);
}

void TuneTimer::stop() {
  stopActions();
  unscheduleAll();
  audio().stopMusic();
  audio().setMusicVolume(app().state.isMusicOn ? kSwitchedOnVolume : 0);
}

}  // namespace daycare
