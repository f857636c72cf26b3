/*
 * Fills a bar and then changes the scene. The stored flag for the current `which_phase` picks the
 * path: unset, it leads into that activity; set, it leads on to the next activity or to the list.
 * The scene change hangs on the bar's own action, so stopping the fill holds everything until
 * LodingStart runs again.
 */
#include "alternative/older_loading_scene.h"

#include <utility>

#include "alternative/leaving.h"
#include "bridge/java_calls.h"
#include "engine/store.h"
#include "shell/activity_list.h"
#include "shell/activity_order.h"
#include "shell/music.h"

namespace daycare {

LodingScreen::LodingScreen() {
  restartBackgroundMusic();
  director().pictures().purge();
  setTouchEnabled(true);
  loader_.run(forever(animate(0.3, frames("LodingS_%d.png", 1, 4))));
  LodingStart();
  videoButton_.run(pulse(0.3, 1.1));
  schedule("rateusMethod", 0.1, [this] { rateusMethod(); });
}

void LodingScreen::LodingStart() {
  const bool finished = director().store().getBool(numbered("IsViewDone_%d", app().state.which_phase));
  finished ? loadWhatFollows() : loadUnfinishedActivity();
}

void LodingScreen::loadUnfinishedActivity() {
  icon_.setPosition(kIconPlace);
  loader_.setPosition(kLoaderPlace);
  bar_.fill().run(progressTo(2, 100), delay(1), [this] { ReplaceView(); });
}

void LodingScreen::loadWhatFollows() {
  title_.hide();
  icon_.setPosition({305, 555});
  loader_.setPosition({315, 420});
  bar_.setPosition({320, 335});
  moreGamesButton_.run(forever(scaleTo(0.5, 1.02, 1), scaleTo(0.5, 1, 1.1), scaleTo(0.5, 1)));
  // Three seconds on the way to the next activity, ten on the way to the list.
  bar_.fill().run(progressTo(app().state.LeftByNextButton ? 3 : 10, 100), delay(0.3), [this] { moveOn(); });
}

void LodingScreen::moveOn() {
  PlayState& state = app().state;
  // Reading the flag also clears it, so one press of the next button counts for one loading only.
  if (!std::exchange(state.LeftByNextButton, false)) return fadeToScene(NewLevelScreen::createScene);
  if (state.which_phase == Total_Level) {  // a new round begins
    for (int id = 1; id <= Total_Level; ++id) setViewDone(id, false);
    // Zero, because the step below adds one: after the last activity the round goes on with id 1.
    state.which_phase = 0;
  }
  ++state.which_phase;
  ReplaceView();
}

void LodingScreen::ReplaceView() { fadeToCurrentActivity(); }

void LodingScreen::rateusMethod() {
  // Polled every 0.1 s. The exchange stands last, so `reviewAsked_` is set only once the other two
  // conditions hold, and the question comes at most once per scene.
  if (app().state.RateUsManage && bar_.fill().percent() >= 50 && !std::exchange(reviewAsked_, true))
    AdSponsor::RateGame();
}

void LodingScreen::RatePopupOpen() {
  // If an activity started under the open popup, its panel would never take a tap.
  bar_.fill().stopActions();
  // At most one popup hangs in the scene; an earlier one, even if already shut, goes first.
  if (popup_ != nullptr) popup_->remove();
  popup_ = &add<RatingPopup>([this] { LodingStart(); });
}

bool LodingScreen::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged()) return false;
  if (videoButton_.isUnder(touch)) {
    lock_.press(videoButton_, 0.6, openVideoChannel);
  } else if (popup_ != nullptr && popup_->isOpen()) {
    popup_->take(touch);
  } else if (moreGamesButton_.isUnder(touch)) {
    pressMoreGames();
  }
  return true;
}

void LodingScreen::pressMoreGames() {
  lock_.engage(0.6);
  playSound("BtnTap.mp3");
  // The endless wobble also sets the scale and would fight with the squeeze.
  moreGamesButton_.stopActions();
  moreGamesButton_.setScale(1.5);
  moreGamesButton_.run(squeeze(0.2, 0.9), Plovix::showMoreApps);
}

}  // namespace daycare
