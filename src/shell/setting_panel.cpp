/*
 * Runs the row of buttons that unrolls from the gear during an activity, along with the completion
 * effects and the praise. A touch passes the lock and two state flags, then goes to the first
 * visible button under it, which is pressed before its task is done. Opening and closing roll the
 * buttons between slots measured in gear widths. The home button and the back key open the quit
 * dialog, and the next button leads to the loading scene.
 */
#include "shell/setting_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bridge/java_calls.h"
#include "shell/activity_order.h"
#include "shell/activity_picker.h"
#include "shell/loading_scene.h"
#include "shell/quit_dialog.h"

namespace daycare {
namespace {

// The panel lies at the corner of the visible area, and its points stretch with that area.
Point stretched(double x, double y) {
  // A visible width of 768 over a design width of 640 moves x from 55 to 66.
  const ScreenFit& fit = app().screen;
  return {x * fit.ViewResolutionSize.width / fit.screenSize.width,
          y * fit.ViewResolutionSize.height / fit.screenSize.height};
}

Point rowStart() {
  const Size window = app().screen.CurscreenSize;
  // The row lies near the top: 1000 of 1136 in portrait, 580 of 640 on its side.
  return stretched(55, window.width < window.height ? 1000 : 580);
}

Point cornerPoint() { return rowStart() - Point{app().screen.LongdeviceScaleXDiff, layerOffset().y / 2}; }

Point returnPoint() { return rowStart() + Point{app().screen.LongdeviceScaleXDiff, 0}; }

// A fold takes over from one that is still under way, so that no button ends up astray, askew or hidden.
void steady(Sprite& button) {
  // The rolls turn by whole circles relative to the current angle, so a button ends upright only
  // if it starts from 0.
  button.stopActions();
  button.setRotation(0);
}

const char* drawPraise() {
  // Each draw is made only if the ones before failed, so the chances are 1/2, 1/6, 1/12, 1/20 and,
  // for the last, 1/5.
  const auto oneIn = [](int chances) { return randomInt(1, chances) == 1; };
  if (oneIn(2)) return "amzing.mp3";
  if (oneIn(3)) return "GOOD_JOB.mp3";
  if (oneIn(4)) return "owsome.mp3";
  if (oneIn(5)) return "perfect.mp3";
  return "Well_Done.mp3";
}

}  // namespace

// besideGear reads the gear's position and width, so GearButton has to be initialised before the
// buttons placed with it.
SettingPanel::SettingPanel()
    : Layer({}, {.z = 20}),
      GearButton(addSprite("SettingItem1.png", cornerPoint(), {.z = 5})),
      HomeButton(addSprite("SettingItem2.png", cornerPoint(), {.z = 2, .scale = 0})),
      MoreGamesButton(addSprite("More_AppBtn.png", besideGear(1.15), {.z = 3})),
      NextButton(addSprite("SettingItem5.png", cornerPoint(), {.z = 5, .scale = 0, .hidden = true})),
      PickerButton(addSprite("More_AppBtn_1.png", besideGear(2.3), {.z = 10})),
      CompletionParticles(
          addParticles("ViewComplatePartical.plist", stretched(384, 568), {.z = 100, .globalZ = 1})) {
  // Clears what an earlier activity may have left, since this flag would make the panel deaf.
  app().state.IsQuitBool = false;
  lock_.engage(1.5);
  setTouchEnabled(true);
  setKeysEnabled(true);
}

void SettingPanel::ShowSettingPanel() {
  // The next button is left out on purpose of the row: it comes back through offerNext, when it
  // has been enabled.
  for (Sprite* button : {&GearButton, &HomeButton, &MoreGamesButton, &PickerButton}) button->show();
}

void SettingPanel::HideSettingPanel() {
  for (Sprite* button : {&GearButton, &HomeButton, &MoreGamesButton, &NextButton, &PickerButton})
    button->hide();
}

void SettingPanel::OpenSettingPanel() {
  if (isOpen()) return;
  GearButton.setOpacity(kGearWhenOpen);
  // The slots lie 1.15 gear widths apart, and each further button takes a quarter of a second
  // longer. The home button takes the first slot, so the two that were already showing move one
  // slot on.
  rollTo(HomeButton, 1.15, 0.25, 2160);
  rollTo(MoreGamesButton, 2.3, 0.5, 2880);
  rollTo(PickerButton, 3.45, 0.75, 3600);
  rollTo(NextButton, 4.6, 1, 4320);
  // Must follow rollTo, which stops the button's actions and would end the pulse.
  if (nextEnabled_) offerNext();
}

void SettingPanel::CloseSettingPanel() {
  GearButton.setOpacity(kGearWhenClosed);
  rollAway(HomeButton, 0.25, -2160, {});
  rollTo(MoreGamesButton, 1.15, 0.5, -2880);
  rollTo(PickerButton, 2.3, 0.75, -3600);
  // Unlike the home button, this one is also hidden at the end, so it cannot be pressed until it
  // is offered again.
  rollAway(NextButton, 1, -4320, vanish());
}

Point SettingPanel::besideGear(double gearWidths) const {
  // With a gear 80 wide, 2.3 widths put the button 184 to the right of it.
  return GearButton.position() + Point{gearWidths * GearButton.size().width, 0};
}

void SettingPanel::rollTo(Sprite& button, double gearWidths, double seconds, double degrees) {
  steady(button);
  button.run(
      together(scaleTo(seconds, 1), moveTo(seconds, besideGear(gearWidths)), rotateBy(seconds, degrees))
          .eased(Ease::kBackOut));
}

void SettingPanel::rollAway(Sprite& button, double seconds, double degrees, Action then) {
  steady(button);
  // The button shrinks to nothing only after it has arrived; rollTo brings the scale back to 1.
  button.run(
      together(moveTo(seconds, returnPoint()), rotateBy(seconds, degrees)).eased(Ease::kBackIn),
      [&button] { button.setScale(0); }, std::move(then));
}

void SettingPanel::ViewComplete() {
  // Bursts again every two seconds until stopCompletionParticles is called.
  CompletionParticles.run(forever([this] { CompletionParticles.restart(); }, delay(2)));
  setViewDone(app().state.which_phase, true);
  playSound("ViewComplateSound.mp3");
}

void SettingPanel::stopCompletionParticles() {
  // The loop goes first, or it would restart the particles after they were stopped.
  CompletionParticles.stopActions();
  CompletionParticles.stop();
}

void SettingPanel::EnableNextButton() {
  // Remembered because closing the panel hides the button, and the next opening has to offer it
  // again.
  nextEnabled_ = true;
  offerNext();
}

void SettingPanel::offerNext() {
  NextButton.show();
  NextButton.run(pulse(0.5, 0.9));
}

void SettingPanel::play_vocal() {
  // Calls within four seconds of the last praise are dropped, not queued.
  if (std::exchange(praiseBusy_, true)) return;
  // This timer runs on the panel itself; stopping the panel's actions would leave praiseBusy_ set
  // and silence the praise.
  run(delay(4), [this] { praiseBusy_ = false; });
  audio().stopEffect(lastPraise_);
  lastPraise_ = playSound(drawPraise());
}

bool SettingPanel::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged() || app().state.isPlayAreaPopupOpen || app().state.IsQuitBool) return false;
  if (pressIfUnder(GearButton, touch)) {
    toggle();
  } else if (pressIfUnder(HomeButton, touch)) {
    stopCompletionParticles();
    GameQuitOpen();
  } else if (pressIfUnder(MoreGamesButton, touch)) {
    Plovix::showMoreApps();
  } else if (pressIfUnder(NextButton, touch)) {
    goToNextActivity();
  } else if (pressIfUnder(PickerButton, touch)) {
    director().pushScene(PlayareaPopupLevel::createScene);
  }
  return true;
}

// Tells whether a touch lies on a visible button of the panel, without pressing it.
bool SettingPanel::covers(const Touch& touch) const {
  return std::ranges::any_of(
      std::array{&GearButton, &HomeButton, &MoreGamesButton, &NextButton, &PickerButton},
      [&](const Sprite* button) { return button->visible() && button->isUnder(touch); });
}

// A button that is caught while it rolls goes on to its place.
bool SettingPanel::pressIfUnder(Sprite& button, const Touch& touch) {
  if (!button.visible() || !button.isUnder(touch)) return false;
  lock_.press(button, 0.9);
  return true;
}

void SettingPanel::toggle() {
  // The direction is read before the panel changes state, so this line must stay ahead of the
  // next.
  GearButton.run(rotateBy(0.4, isOpen() ? -360 : 360));
  isOpen() ? CloseSettingPanel() : OpenSettingPanel();
}

void SettingPanel::goToNextActivity() {
  stopCompletionParticles();
  logActivity(Moment::kComplete);
  app().state.LeftByNextButton = true;
  // Keeps the back key from opening the quit dialog during the wait below.
  setKeysEnabled(false);
  // The press has already engaged the lock for 0.9 seconds, which outlasts this wait of 0.4.
  // Engaging it again in that time would stop this action, and the scene change with it.
  lock_.run(delay(0.4), [] { director().replaceAllScenes(NewLodingScreen::createScene); });
}

void SettingPanel::onKeyReleased(Key key) {
  // With the panel hidden or a dialog open, the back key does nothing here.
  if (key == Key::kBack && !app().state.IsQuitBool && GearButton.visible()) GameQuitOpen();
}

void SettingPanel::GameQuitOpen() {
  // A closed dialog has only shrunk and is still in the scene, so it is removed here. This comes
  // before the new one is made, because dismissing may lower IsQuitBool and the new dialog raises
  // it.
  if (quitDialog_ != nullptr) quitDialog_->dismiss();
  quitDialog_ = &add<QuitDialog>(lock_);
}

}  // namespace daycare
