/*
 * Turns touches into key sounds, tunes and floating notes. A finger on a key ends the running tune
 * and may begin a slide, which later moves carry on until the finger is gone; a finger on a tune
 * button starts the timer, which calls back for notes and at the end. Keys, slides and tunes all
 * send up notes through SoundParticalEffect(), which tells the stage and then calls the virtual
 * NoteBurst(). TuneNumber tells a burst whether a key or a tune is behind it.
 */
#include "activities/play/instrument_panel.h"

#include <array>
#include <utility>

namespace daycare {
namespace {

constexpr std::array<Color, 8> NoteColours{{{255, 52, 59},
                                            {255, 161, 56},
                                            {0, 203, 50},
                                            {255, 255, 58},
                                            {61, 48, 249},
                                            {29, 254, 253},
                                            {255, 34, 142},
                                            {222, 255, 93}}};

}  // namespace

InstrumentPanel::InstrumentPanel(Stage stage, std::optional<double> secondsBetweenSlideBursts)
    : Layer(layerOffset() + EntryOffset::kFarBelow),
      stage_(std::move(stage)),
      slideBurstGap_(secondsBetweenSlideBursts) {}

void InstrumentPanel::addKeys(Node& parent, Keys::Kind kind, std::vector<Keys::Place> places) {
  // The deque builds the row in place and leaves earlier rows where they are, so references to
  // them stay valid.
  rows_.emplace_back(stage_.scene, parent, std::move(kind), std::move(places));
}

// To be called once, as it replaces the tunes but appends the buttons. Tune n and its button both
// sit at index n - 1.
void InstrumentPanel::addTunes(Node& parent, const std::string& picture, std::vector<Tune> tunes) {
  tunes_ = std::move(tunes);
  for (int number = 1; const Tune& tune : tunes_) {
    tuneButtons_.push_back(&parent.addSprite(numbered(picture, number++), tune.button));
  }
}

void InstrumentPanel::addCloseButton(Node& parent, Point at) {
  closeButton_ = &parent.addSprite("SettingCloseBtn.png", at, {.scale = kCloseButtonScale});
}

void InstrumentPanel::preloadNotes() {
  std::vector<Action> rows;
  for (const Keys& keys : rows_) rows.push_back(keys.preloading());
  run(sequence(std::move(rows)));
}

void InstrumentPanel::fingerDown(const Touch& touch) {
  // From the top, so that a black key keeps the touch from the white keys under it.
  for (auto keys = rows_.rbegin(); keys != rows_.rend(); ++keys) {
    if (const auto number = keys->under(touch)) return pressKey(*keys, *number);
  }
  if (const auto number = numberUnder(tuneButtons_, touch)) startTune(*number);
}

void InstrumentPanel::fingerMoved(const Touch& touch) {
  for (Keys& keys : rows_) {
    if (!slide_ || !slide_->moveOver(keys, touch)) continue;
    // Set before the burst, so that its notes take the colour of the key the finger has reached.
    LastKey = slide_->key();
    if (slide_->takeBurst()) SoundParticalEffect();
  }
}

void InstrumentPanel::fingerGone() {
  if (slide_) slide_->end();
  slide_.reset();
}

// The order matters. StopSoundEffects() rests every key, so it has to come before the tap, and
// TuneNumber and LastKey must be set before the burst reads them.
void InstrumentPanel::pressKey(Keys& keys, int number) {
  played_ = true;
  StopSoundEffects();
  TuneNumber = 0;
  LastKey = number;
  if (slideBurstGap_) slide_.emplace(keys, number, keys.frame(), *slideBurstGap_);
  SoundParticalEffect();
  keys.tap(number);
}

// TuneNumber is set first because SoundEffect() looks the tune up by it. The stop comes before the
// new tune, or it would end that one too.
void InstrumentPanel::startTune(int number) {
  played_ = true;
  TuneNumber = number;
  stage_.scene.InputLock(0.2);
  StopSoundEffects();
  SoundEffect();
  tuneButtons_[number - 1]->run(squeeze(0.1, 0.9));
}

void InstrumentPanel::SoundEffect() {
  const Tune& tune = tunes_[TuneNumber - 1];
  tuneButtons_[TuneNumber - 1]->run(pulse(0.2, 0.9));
  // The front row plays along, so an instrument with tunes needs at least one row of keys.
  rows_.front().BtnEffect();
  timer_.start(
      numbered("KeyMusic%d.mp3", tune.file), tune.seconds, [this] { SoundParticalEffect(); },
      [this] { StopSoundEffects(); });
}

void InstrumentPanel::StopSoundEffects() {
  timer_.stop();
  for (Keys& keys : rows_) keys.rest();
  for (Sprite* button : tuneButtons_) {
    button->stopActions();
    // A pulse can be cut off while the button is small, so full size is restored by hand.
    button->setScale(1);
  }
}

void InstrumentPanel::SoundParticalEffect() {
  stage_.onNote();
  NoteBurst();
}

void InstrumentPanel::NoteBurst() {
  FloatingNote note = noteAtFinger(0.2);
  // Replaces the height chosen by noteAtFinger(): a note from y 300 ends between 500 and 600.
  note.endHeight = note.from.y + 200 + 100 * director().random().fraction();
  note.release(stage_.scene.uiLayer(), noteColour(NoteColours, std::nullopt));
}

FloatingNote InstrumentPanel::noteAtFinger(double endScale) const {
  FloatingNote note{.from = stage_.lastTouch, .scale = 0.05, .endScale = endScale, .opacity = 150};
  // After a key the note ends between 200 and 400. During a tune the height stays empty, and
  // release() picks one from 600 to 800.
  if (TuneNumber == 0) note.endHeight = randomInt(200, 400);
  return note;
}

// After key 3 the note takes NoteColours[2]; during a tune it draws any colour. The table has
// eight entries, so an instrument that calls this may not have more than eight keys in a row.
void InstrumentPanel::releaseInKeyColour(const FloatingNote& note) const {
  note.release(stage_.scene.uiLayer(),
               noteColour(NoteColours, TuneNumber == 0 ? std::optional(LastKey) : std::nullopt));
}

}  // namespace daycare
