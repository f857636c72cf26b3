/*
 * Builds the home screen from two tables, one of girls and one of garden pictures, and sends each
 * tap to the first button found under it. Side buttons squeeze and then open their page, the sound
 * button flips music and effects together, and the play button leads to the girl selection. All of
 * them engage one lock, so a second tap waits until the first has run its time.
 */
#include "shell/home_screen.h"

#include "bridge/java_calls.h"
#include "shell/activity_order.h"
#include "shell/character_selection.h"
#include "shell/music.h"
#include "shell/posing_girl.h"

namespace daycare {
namespace {

struct GirlPlace {
  int girl;
  Point at;
  Look look;
};

constexpr GirlPlace kGirls[] = {
    {1, {315, 565}, {.z = 4}},
    {2, {538, 600}, {.z = 2, .scale = 0.7}},
    {3, {115, 654}, {.z = 2, .scale = 0.7}},
    {4, {440, 717}, {.z = 1, .scale = 0.7}},
};

struct GardenThing {
  const char* file;
  Point at;
  bool hidden = false;
};

constexpr GardenThing kGardenThings[] = {
    {"MainScreenItem_1.png", {627, 739}},       {"MainScreenItem_2.png", {198, 293}, true},
    {"MainScreenItem_3.png", {324, 430}, true}, {"MainScreenItem_4.png", {548, 396}},
    {"MainScreenItem_4_Grass.png", {547, 399}}, {"MainScreenItem_5.png", {115, 462}},
    {"MainScreenItem_5_Grass.png", {112, 465}}, {"MainScreenItem_6.png", {129, 380}},
    {"MainScreenItem_6_Grass.png", {129, 381}},
};

constexpr double kLockSeconds = 0.6;

// Follows the music switch alone, which also stands for the sound effects on this button.
const char* soundButtonPicture() { return app().state.isMusicOn ? "SoundBtn_1.png" : "SoundBtn_2.png"; }

}  // namespace

MainScreen::MainScreen() {
  logHomeScreen();
  readActivityOrder();
  addTitle();
  fillGarden();
  offerPlay();
  // The button is made with the picture for music on, so it has to be matched to the state when
  // the scene opens.
  soundButton_.setPicture(soundButtonPicture());
  videoButton_.run(delay(2), videoButtonDance(1.1, 1));
  setTouchEnabled(true);
  scheduleOnce("LoadBgMusic", 0.5, LoadBgMusic);
  schedule("BabyGirlSound", 8, 2, playBabble);
}

void MainScreen::addTitle() {
  front_.addSprite("MainScreenTitle.png", {215, 915})
      .run(delay(1), forever(delay(1), scaleTo(1, 0.9, 1), scaleTo(1, 1, 0.9), scaleTo(1, 1),
                             jumpTo(1, {215, 913}, 10, 2)));
}

void MainScreen::fillGarden() {
  scenery_.addSprite("MainScreenBg.png", kScreenCentre);
  scenery_.addSprite("MainScreenTree.png", {856, 976});
  // The names bind to the fields by position, so a change in the order of GardenThing's fields
  // must be made here too. The same goes for GirlPlace below.
  for (const auto& [file, at, hidden] : kGardenThings) scenery_.addSprite(file, at, {.hidden = hidden});
  for (const auto& [girl, at, look] : kGirls) front_.add<PosingGirl>(girl, at, look, 3);
}

void MainScreen::offerPlay() {
  // The button grows from scale 0 to 1.2, then the disc behind it is shown, and only then does the
  // pulse begin. The disc is already turning while it is hidden.
  playButton_.run(
      delay(1), scaleTo(0.5, 1.2), [this] { playBack_.show(); }, pulse(1, 1.3, 1.2));
  playBack_.run(forever(rotateTo(10, 720)));
}

Sprite& MainScreen::slideIn(const std::string& file, double fromX, Point to, double after) {
  // It starts at the target's height, so it slides in level.
  Sprite& button = front_.addSprite(file, {fromX, to.y});
  button.run(delay(after), moveTo(0.5, to));
  return button;
}

bool MainScreen::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged()) return false;
  if (soundButton_.isUnder(touch)) {
    toggleSound();
  } else if (playButton_.isUnder(touch)) {
    play();
  } else if (rateButton_.isUnder(touch)) {
    lock_.press(rateButton_, kLockSeconds, openStorePage);
  } else if (videoButton_.isUnder(touch)) {
    lock_.press(videoButton_, kLockSeconds, openVideoChannel);
  } else if (shareButton_.isUnder(touch)) {
    lock_.press(shareButton_, kLockSeconds, [] { Plovix::openShareGameLink(app().links.store); });
  } else if (moreGamesButton_.isUnder(touch)) {
    lock_.press(moreGamesButton_, kLockSeconds, Plovix::showMoreApps);
  }
  return true;
}

void MainScreen::toggleSound() {
  lock_.press(soundButton_, kLockSeconds);
  // The new value comes from the music switch and is given to both, so music and effects end up
  // alike even if they differed before.
  const bool on = !app().state.isMusicOn;
  Application::setMusicStatus(on);
  Application::setSoundStatus(on);
  // Comes after the switch, because the picture is chosen from isMusicOn.
  soundButton_.setPicture(soundButtonPicture());
}

void MainScreen::play() {
  // Uses engage() rather than click(), since this button has a sound of its own.
  lock_.engage(2);
  playSound("toweldone.mp3");
  playParticles_.restartAt(playButton_.position());
  // The endless pulse would work against the squeeze on the same scale, so it is stopped and the
  // size set to a known value first.
  playButton_.stopActions();
  playButton_.setScale(1.1);
  playButton_.run(squeeze(0.2, 1.2, 1.1),
                  [] { director().replaceScene(CharcterSelection::createScene, 0.5); });
}

}  // namespace daycare
