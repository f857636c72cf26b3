/*
 * Fills a bar one percent per tick and, once it is full, chooses and starts the next activity. A
 * pick from the strip sets a flag that keeps this automatic start from happening. Past the halfway
 * mark it may ask for a rating.
 */
#include "shell/loading_scene.h"

#include <utility>

#include "bridge/java_calls.h"
#include "shell/activity_order.h"
#include "shell/activity_strip.h"
#include "shell/music.h"

namespace daycare {

NewLodingScreen::NewLodingScreen() {
  restartBackgroundMusic();
  audio().stopAllEffects();
  loader_.run(forever(animate(0.3, frames("LodingS_%d.png", 1, 4))));
  bar_.setPosition(barBack_.centre());
  videoButton_.run(pulse(0.5, 0.9));
  moreGamesButton_.run(pulse(0.5, 0.7, 0.8));
  layer_.add<PopupLevel>([this] { chosenFromStrip_ = true; });
  schedule("advanceBar", 0.1, 2.1, [this] { advanceBar(); });
  setTouchEnabled(true);
}

void NewLodingScreen::advanceBar() {
  const double percent = bar_.percent();
  // The exchange comes last, so the question counts as asked only when the other two conditions
  // hold, and it is put once per scene.
  if (percent > 50 && app().state.RateUsManage && !std::exchange(reviewAsked_, true)) AdSponsor::RateGame();
  if (percent < 100) {
    bar_.setPercent(percent + 1);
  } else if (!chosenFromStrip_) {
    startNextActivity();
  }
}

void NewLodingScreen::startNextActivity() {
  // Without this, the next tick at 100 percent would start an activity again.
  unschedule("advanceBar");
  // With no activity chosen, the scene stays as it is and the bar's timer remains stopped.
  if (!chooseNextActivity()) return;
  // This one key goes by the activity's id, not by its position.
  setViewDone(app().state.FireLevelValue[app().state.which_phase], false);
  logActivity(Moment::kStart);
  ReplaceView();
}

bool NewLodingScreen::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged()) return false;
  if (videoButton_.isUnder(touch)) {
    lock_.click(1);
    videoButton_.run(squeeze(0.2, 0.5, 0.6), openVideoChannel);
  } else if (moreGamesButton_.isUnder(touch)) {
    lock_.click(1);
    moreGamesButton_.run(squeeze(0.2, 0.7, 0.8), Plovix::showMoreApps);
  }
  return true;
}

}  // namespace daycare
