/*
 * Plays the MusicalView scene one action per call: choose an instrument not yet heard, play one
 * key, then close its panel. No progress is stored here; the sounds already heard tell which
 * instruments are done.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

struct Instrument {
  const char* name;
  const char* key;
  const char* sound;
};

// The order counts: the instrument at position n is opened by MusicalThumb_n.png.
constexpr std::array<Instrument, 4> kInstruments{{
    {"piano", "MPianoColorKey_3_*", "piano_3.mp3"},
    {"drums", "MusicalDrumItem_7.png", "DrumSound_7.mp3"},
    {"xylophone", "MusiclXyloBtn_5.png", "SFX_xylophone_sound5.mp3"},
    {"saxophone", "MusicSexoBtn_2.png", "SFX_Flute_sound2.mp3"},
}};

// Whether the layer that carries the sprite has come to rest.
bool arrived(const Child::SpriteInfo& sprite) {
  // Climbs to the ancestor just below the root. The sprite must not be the root itself, since the
  // loop reads its parent's parent at once.
  const Node* layer = sprite.node;
  while (layer->parent()->parent() != nullptr) layer = layer->parent();
  return distance(layer->position(), layerOffset()) < 1;
}

void playOrClose(Child& child, const Instrument& instrument, const Child::SpriteInfo& key) {
  if (!child.heard(instrument.sound)) {
    child.step(instrument.name);
    child.tap(child.middle(key));
    child.wait(0.25);
    child.look(std::string(instrument.name) + " played");
  } else if (const auto close = child.sees("SettingCloseBtn.png")) {
    child.tap(child.middle(*close));
  }
}

void play(Child& child) {
  for (const Instrument& instrument : kInstruments) {
    const auto key = child.sees(instrument.key);
    if (key && arrived(*key)) return playOrClose(child, instrument, *key);
  }
  for (int number = 1; const Instrument& instrument : kInstruments) {
    const auto thumbnail = child.sees(numbered("MusicalThumb_%d.png", number++));
    // The number has already moved on inside the lookup above, so it is 2 while the first
    // thumbnail is handled.
    if (!thumbnail || !arrived(*thumbnail) || child.heard(instrument.sound)) continue;
    if (number == 2) child.step("choose an instrument");
    return child.tap(child.middle(*thumbnail));
  }
}

const PlayThrough kMusicTime("MusicalView", play);

}  // namespace
}  // namespace daycare
