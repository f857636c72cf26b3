/*
 * Assembles four instruments from the parts that InstrumentPanel offers, so most of what sets them
 * apart is data: pictures, sounds, positions and hold times. The second argument to the base
 * decides whether a finger can slide over the keys and how many seconds lie between bursts of
 * notes. The piano also puts a volume knob in front of the usual touch handling, and piano and
 * saxophone send up three notes at a time instead of one.
 */
#include "activities/play/instruments.h"

namespace daycare {

Piano::Piano(const Stage& stage) : InstrumentPanel(stage, 1) {
  addSprite("MusicPianopanle.png", fromBottom(320, 245));
  Sprite& back = addSprite("MusicalPianoBack.png", fromBottom(320, 270));
  disc_ = &back.addSprite("MusicalPianoCD.png", {340, 283});
  // The white keys must be added first. With the two rows swapped, the black keys would play along
  // with the tunes, and the white ones would take the touches where the rows overlap.
  addKeys(back,
          {.picture = "MPianoColorKey_%d_1.png",
           .pressedPicture = "MPianoColorKey_%d_2.png",
           .sound = "piano_%d.mp3",
           .tapHold = 0.2,
           .slideHold = 0.3,
           .slideLock = 0.05},
          Keys::inRow(119, {69, 141, 210, 283, 350, 423, 492, 566}));
  addKeys(back,
          {.picture = "MPianoBlackKey_%d_1.png",
           .pressedPicture = "MPianoBlackKey_%d_2.png",
           .sound = "BlackKeySound_%d.mp3",
           .tapHold = 0.2,
           .slideHold = 0.3,
           .slideLock = 0.1},
          Keys::inRow(150, {101, 172, 380, 450, 524}));
  // Added after the keys and before the tune buttons, so that it is drawn over the former and
  // under the latter.
  back.addSprite("MusicalPianoUp.png", back.centre());
  // Each entry gives the button's position, the file number and the seconds the timer runs: the
  // first button plays KeyMusic1.mp3 for 14.63 seconds.
  addTunes(back, "MusicalPianoSBtn_%d.png",
           {{{581, 247}, 1, 14.63}, {{77, 278}, 2, 18.42}, {{142, 304}, 3, 13.24}, {{212, 306}, 4, 11.94}});
  addCloseButton(back, {607, 359});
  knob_ = &back.add<VolumeKnob>();
}

// The disc makes a full turn every ten seconds without end, so closed() has to stop it.
void Piano::opened() {
  knob_->reset();
  disc_->run(forever(rotateBy(10, 360)));
}

void Piano::closed() {
  disc_->stopActions();
  knob_->restoreVolumes();
}

void Piano::fingerDown(const Touch& touch) {
  // If the knob takes the touch, neither the keys nor the tune buttons get to see it.
  if (!knob_->grip(touch)) InstrumentPanel::fingerDown(touch);
}

void Piano::fingerMoved(const Touch& touch) {
  // A held knob keeps the finger even when it strays over the keys, so turning it plays nothing.
  knob_->held() ? knob_->follow(touch) : InstrumentPanel::fingerMoved(touch);
}

void Piano::fingerGone() {
  knob_->letGo();
  // Needs no test for a slide, as the base ends one only if it exists.
  InstrumentPanel::fingerGone();
}

// From the loudspeaker, the finger and the CD.
void Piano::NoteBurst() {
  releaseInKeyColour({.from = {482, 376}, .scale = 0.1, .endScale = 0.3});
  releaseInKeyColour(noteAtFinger(0.2));
  releaseInKeyColour({.from = {338, 380}, .scale = 0.1, .endScale = 0.3, .opacity = 150});
}

// Without a slide interval pressKey() never starts a slide, so each drum needs a tap of its own
// and no slide times are given.
DrumKit::DrumKit(const Stage& stage) : InstrumentPanel(stage, std::nullopt) {
  Sprite& panel = addSprite("MusicalDrumPanle.png", fromBottom(320, 245));
  // Nine drums are more than the eight note colours. That works because the kit keeps the default
  // NoteBurst(), which draws a colour at random; looking up key 9 would run past the table.
  addKeys(panel, {.picture = "MusicalDrumItem_%d.png", .sound = "DrumSound_%d.mp3", .tapHold = 0.05},
          {
              {{676, 453}},  // crash cymbal
              {{200, 338}},  // small tom
              {{360, 338}},  // large tom
              {{538, 365}},  // tambourine
              {{269, 191}},  // snare drum
              {{683, 282}},  // hi-hat
              {{464, 190}},  // bass drum
              {{623, 128}},  // big bongo
              {{710, 128}},  // small bongo
          });
  addCloseButton(panel, {735, 551});
}

// Slides send up notes at intervals of 0.2 seconds, against one second on the piano.
Xylophone::Xylophone(const Stage& stage) : InstrumentPanel(stage, 0.2) {
  Sprite& panel = addSprite("MusiclXyloPenal.png", fromBottom(320, 220));
  addKeys(addSprite("MusiclXyloStand.png", fromBottom(320, 222)),
          {.picture = "MusiclXyloBtn_%d.png",
           .sound = "SFX_xylophone_sound%d.mp3",
           .tapHold = 0.1,
           .slideHold = 0.2,
           .slideLock = 0.2},
          Keys::inRow(155, {56, 132, 208, 284, 360, 436, 512, 588}));
  addCloseButton(panel, {737, 404});
}

Saxophone::Saxophone(const Stage& stage) : InstrumentPanel(stage, 0.2) {
  Sprite& panel = addSprite("MusicSexoPanle.png", fromBottom(320, 220));
  Sprite& back = addSprite("MusicSexoBack.png", fromBottom(333, 243));
  addKeys(back,
          {.picture = "MusicSexoBtn_%d.png",
           .sound = "SFX_Flute_sound%d.mp3",
           .tapHold = 0.2,
           .slideHold = 0.2,
           .slideLock = 0.2},
          {{{116, 309}, Point{115, 303}, 0},
           {{178, 280}, Point{177, 277}, 30},
           {{230, 242}, Point{229, 238}, 40},
           {{281, 196}, Point{279, 189}, 40},
           {{352, 171}, Point{351, 163}, 0}});
  // Button numbers start again at 1, but the files continue after the piano's four, so button 1
  // plays KeyMusic5.mp3.
  addTunes(back.addSprite("MusicSexoUp.png", back.centre()), "MusicSexoMusicBtn_%d.png",
           {{{462, 120}, 5, 25.08}, {{411, 78}, 6, 45.48}});
  addCloseButton(panel, {737, 404});
}

// Two notes leave the same point, but the second is fainter and stays at scale 0.1 while the first
// doubles in size. The one from the finger ends at half the size of the piano's.
void Saxophone::NoteBurst() {
  constexpr Point kBell{501, 307};
  releaseInKeyColour({.from = kBell, .scale = 0.1, .endScale = 0.2});
  releaseInKeyColour(noteAtFinger(0.1));
  releaseInKeyColour({.from = kBell, .scale = 0.1, .endScale = 0.1, .opacity = 150});
}

}  // namespace daycare
