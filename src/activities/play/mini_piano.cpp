/*
 * Runs a toy piano on which keys and tune buttons are tried until enough of both have been tapped
 * for the done button. One gesture on the backdrop receives the touches, and fingerDown() sorts
 * them out. Tapped keys and buttons carry the tag kDone, which both the hints and the check for
 * completion read. A key press and a tune each begin with StopSoundEffects(), so neither starts on
 * top of the other's animations.
 */
#include "activities/play/mini_piano.h"

#include <algorithm>
#include <array>

#include "activities/play/floating_note.h"

namespace daycare {
namespace {

constexpr int kKeys = 5;
constexpr int kEnoughTapped = 4;
constexpr int kRetired = 20;  // the tag of every key and tune button after the done button
constexpr Point kPianoAt{320, 495};

using Points = std::array<Point, kKeys>;
constexpr Points kKeyHints{{{195, 312}, {277, 294}, {356, 293}, {437, 302}, {519, 328}}};
constexpr std::array<Point, 2> kEyePlaces{{{316, 652}, {317, 652}}};
constexpr Points kTunePlaces{{{184, 417}, {268, 419}, {361, 419}, {448, 418}, {442, 521}}};
constexpr Points kTuneHints{{{210, 404}, {304, 410}, {393, 409}, {487, 413}, {478, 506}}};
constexpr std::array<double, kKeys> kTuneSeconds{35.2, 30.25, 20.35, 58, 64};
constexpr std::array<Color, kKeys> KeyColours{
    {{255, 252, 58}, {121, 114, 250}, {86, 253, 254}, {253, 22, 130}, {26, 164, 34}}};

std::string tunePicture(int number, bool lit) {
  return numbered(lit ? "PianoViewMusicBtn_%d_1.png" : "PianoViewMusicBtn_%d.png", number);
}

std::string eyePicture(int number, bool singing) {
  return numbered(singing ? "PianoViewEye_%d_1.png" : "PianoViewEye_%d.png", number);
}

bool tapped(const Sprite* button) { return button->tag() == kDone; }

}  // namespace

PianoView::PianoView()
    : ActivityScene({.backdrop = "PianoViewBg.png"}),
      back_(figureLayer().addSprite("Piano_Back.png", kPianoAt)),
      keys_(addKeys()),
      timer_(add<TuneTimer>()),
      doneButton_(uiLayer().addSprite("SettingRightBtn.png", {320, 100}, {.z = 100, .hidden = true})) {
  audio().stopMusic();
  addFront();
  doneButton_.run(pulse(0.3, 0.9));

  gestures().offer({.item = backdrop(),
                    .tag = std::nullopt,
                    .onBegin = [this](const Touch& touch) { fingerDown(touch); },
                    .onMove = [this](const Touch& touch) { fingerMoved(touch); },
                    .onRelease = [this](const Touch&) { fingerGone(); }});
  run(keys_.preloading());
  lockNode().run(delay(0.5), [this] { HintEffect(); });
}

// Keys cannot be copied, so the braces build it directly in keys_. Its callbacks reach eyes_,
// which is set up later, so no key may dip before the constructor's body has run addFront().
Keys PianoView::addKeys() {
  return {*this,
          figureLayer(),
          {.picture = "PianoViewMainBtn_%d.png",
           .pressedPicture = "PianoViewMainBtn_%d_1.png",
           .sound = "instru_1_%d.mp3",
           .tapHold = 0.3,
           .slideHold = 0.3,
           .slideLock = 0.2,
           .onDown = [this] { showEyes(true); },
           .onUp = [this] { showEyes(false); }},
          {{{162, 318}}, {{242, 320}}, {{325, 318}}, {{407, 322}}, {{485, 327}}}};
}

void PianoView::addFront() {
  Layer& toy = figureLayer();
  toy.addSprite("Piano_Front.png", kPianoAt);
  for (int number = 1; number <= kKeys; ++number) {
    tuneButtons_.push_back(&toy.addSprite(tunePicture(number, false), kTunePlaces[number - 1]));
    if (number <= std::ssize(kEyePlaces))
      eyes_.push_back(&toy.addSprite(eyePicture(number, false), kEyePlaces[number - 1]));
  }
}

void PianoView::showEyes(bool singing) {
  for (int number = 1; Sprite * eye : eyes_) eye->setPicture(eyePicture(number++, singing));
}

void PianoView::fingerDown(const Touch& touch) {
  // The done button is asked first and only while it shows; a hidden one lets the touch through to
  // the keys and tunes.
  if (doneButton_.visible() && doneButton_.isUnder(touch)) return pressDone();
  if (const auto key = keys_.under(touch)) return pressKey(*key);
  if (const auto tune = numberUnder(tuneButtons_, touch)) startTune(*tune);
}

void PianoView::fingerMoved(const Touch& touch) {
  // There is a slide only if the finger came down on a key, so one that started on a tune button
  // or beside the toy plays nothing by moving.
  if (!slide_ || !slide_->moveOver(keys_, touch)) return;
  NoteColour = slide_->key();
  if (slide_->takeBurst()) SoundParticalEffect();
}

// A key is let go at once, even while touches are locked.
void PianoView::onTouchesEnded(const Touch& /*touch*/) { gestures().release(); }

void PianoView::fingerGone() {
  if (!slide_) return;
  // The throttle tag sits on back_, which outlives the slide, so it has to be cleared before the
  // slide is dropped.
  slide_->end();
  slide_.reset();
  run(delay(0.3), [this] { HintEffect(); });
}

void PianoView::pressKey(int number) {
  hand().park();
  // This must come before the tap, because it puts all keys to rest and would cut the new dip
  // short. CurrentTune in turn must be 0 before the notes are released, or they would not take the
  // key's colour.
  StopSoundEffects();
  CurrentTune = 0;
  NoteColour = number;
  slide_.emplace(keys_, number, back_, 1);
  keys_.key(number).setTag(kDone);
  SoundParticalEffect();
  keys_.tap(number);
}

void PianoView::startTune(int number) {
  Sprite& button = *tuneButtons_[number - 1];
  hand().park();
  CurrentTune = number;
  button.setTag(kDone);
  InputLock(0.5);
  // The old animations are stopped before the new ones start, since this call also clears the
  // actions of the button just tapped.
  StopSoundEffects();
  SoundEffect();
  button.run(squeeze(0.1, 0.9));
}

void PianoView::SoundEffect() {
  tuneButtons_[CurrentTune - 1]->run(
      forever(animate(0.5, {tunePicture(CurrentTune, false), tunePicture(CurrentTune, true)})));
  for (int number = 1; number <= 2; ++number) {
    eyes_[number - 1]->run(forever(animate(0.5, {eyePicture(number, true), eyePicture(number, false)})));
  }
  keys_.BtnEffect();
  timer_.start(
      numbered("PianoMusic_%d.mp3", CurrentTune), kTuneSeconds[CurrentTune - 1],
      [this] { SoundParticalEffect(); },
      [this] {
        StopSoundEffects();
        HintEffect();
      });
}

// Stopping an endless animation leaves whichever picture was showing, so buttons and eyes get
// their plain ones back. CurrentTune is left alone; the callers set it.
void PianoView::StopSoundEffects() {
  timer_.stop();
  keys_.rest();
  for (int number = 1; Sprite * button : tuneButtons_) {
    button->stopActions();
    button->setPicture(tunePicture(number++, false));
  }
  for (Sprite* eye : eyes_) eye->stopActions();
  showEyes(false);
}

// One note from the loudspeaker and one from the horn.
void PianoView::SoundParticalEffect() {
  // After a key press the notes take that key's colour; after a tune was started no key is named.
  const auto key = CurrentTune == 0 ? std::optional(NoteColour) : std::nullopt;
  for (const FloatingNote& note : {FloatingNote{.from = {142, 492}, .scale = 0.2, .endScale = 0.3},
                                   FloatingNote{.from = {568, 474}, .scale = 0.1, .endScale = 0.2}}) {
    note.release(uiLayer(), noteColour(KeyColours, key));
  }
}

void PianoView::HintEffect() {
  // A tune may end after the done button was tapped, when nothing answers the finger any more.
  if (finished_) return;
  // This is the only call, so the done button appears together with a hint, after a key is let go
  // or a tune has ended, and not at the deciding tap.
  ChackViewComplate();
  const bool atKey = randomInt(1, 2) == 1;
  const std::vector<Sprite*>& buttons = atKey ? keys_.sprites() : tuneButtons_;
  // With keys 1 and 3 tapped, the places of 2, 4 and 5 remain and an index from 0 to 2 picks one.
  // If the chosen row has none left, no hint is given, even if the other row has some.
  std::vector<Point> untried;
  for (int i = 0; i < kKeys; ++i) {
    if (!tapped(buttons[i])) untried.push_back(atKey ? kKeyHints[i] : kTuneHints[i]);
  }
  if (!untried.empty()) hand().tapAt(untried[randomInt(0, static_cast<int>(untried.size()) - 1)], -60);
}

// Tags count different buttons, not taps: one key pressed four times counts once. Four keys with
// three tunes are not enough.
void PianoView::ChackViewComplate() {
  if (std::ranges::count_if(keys_.sprites(), tapped) >= kEnoughTapped &&
      std::ranges::count_if(tuneButtons_, tapped) >= kEnoughTapped) {
    doneButton_.show();
  }
}

void PianoView::pressDone() {
  finished_ = true;
  gestures().withdraw(backdrop());
  hand().park();
  doneButton_.stopActions();
  // The pulse may have been stopped at any size, so the squeeze is given full size to start from.
  doneButton_.setScale(1);
  playSound("ButtonTap.mp3");
  InputLock(1);
  doneButton_.run(squeeze(0.15, 0.9), vanish(), [this] {
    retireButtons();
    CompletionCall();
  });
}

void PianoView::retireButtons() {
  for (Sprite* key : keys_.sprites()) key->setTag(kRetired);
  for (Sprite* button : tuneButtons_) button->setTag(kRetired);
}

}  // namespace daycare
