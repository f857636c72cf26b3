/*
 * Starts the background loop and plays random babbles; with the music switched off the loop still
 * runs, at volume 0.
 */
#include "shell/music.h"

#include <utility>

#include "engine/engine.h"
#include "shell/application.h"

namespace daycare {

void restartBackgroundMusic() {
  audio().stopMusic();
  audio().setMusicVolume(app().state.isMusicOn ? kSwitchedOnVolume : 0);
  audio().playMusic("BabyBGMusic.mp3");
}

void LoadBgMusic() {
  // Here true means that the loop has been started: the first call finds false, sets it and plays.
  if (!std::exchange(app().state.isFirstTime, true)) restartBackgroundMusic();
}

void playBabble() { playSound(numbered("GirlBabySound_%d.mp3", randomInt(1, 5))); }

}  // namespace daycare
