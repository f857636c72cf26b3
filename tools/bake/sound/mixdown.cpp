/*
 * Turns a recipe into one finished sound. Each layer is recorded by the studio, trimmed, shaped by
 * its own effects, scattered if asked, and added to the mix at each of its starts. The mix is then
 * shaped as a whole and either wrapped into a loop or tidied at its ends. The final gain comes
 * last, because the steps before it change both loudness and peak.
 */
#include "bake/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kLoudnessDecibels = -15;
constexpr double kPeakDecibels = -2.5;    // Leaves room for the overshoot that MP3 adds.
constexpr double kWorkingDecibels = -18;  // SoX clips between effects, so it is handed quiet sound.
constexpr double kSilenceDecibels = -80;
constexpr double kAttackSeconds = 0.001;
constexpr double kReleaseSeconds = 0.01;
constexpr double kShareFadedByCut = 0.35;

Samples atWorkingLevel(Samples sound, const std::string& what) {
  const float peak = peakOf(sound);
  // Testing first also keeps a peak of zero out of the division below.
  if (peak < fromDecibels(kSilenceDecibels)) throw std::runtime_error(what + " is silent");
  amplify(sound, fromDecibels(kWorkingDecibels) / peak);
  return sound;
}

Samples record(const Layer& layer, const Studio& studio) {
  if (layer.source == Layer::Source::kAbc) return studio.play(layer.text);
  if (layer.source == Layer::Source::kSynth) return studio.synthesise(layer.text);
  return studio.speak(layer.text);
}

// Bubbles, crumbs and crackles: copies at uneven times, pitches and levels.
Samples scattered(const Samples& grain, const Layer::Scatter& scatter) {
  // The standard fixes this engine's numbers, but not what a distribution makes of them.
  std::mt19937 engine(scatter.copies);
  // The seed is the number of copies, and each copy draws its start, speed and level in turn, so
  // the same scatter comes out alike on every run.
  const auto between = [&](double low, double high) {
    return std::lerp(low, high, static_cast<double>(engine()) / std::mt19937::max());
  };
  Samples cloud;
  for (int i = 0; i < scatter.copies; ++i) {
    // Each copy keeps to its own slot: with 10 copies over 2 seconds, copy 3 starts between 0.6
    // and 0.78.
    const double start = (i + between(0, 0.9)) * scatter.seconds / scatter.copies;
    const double speed = std::exp2(between(-0.5, 0.5));
    mixInto(cloud, spedUp(grain, speed), sampleCount(start), between(0.35, 1));
  }
  return cloud;
}

void addLayer(Samples& mix, const Layer& layer, const std::string& what, const Studio& studio) {
  Samples sound = atWorkingLevel(record(layer, studio), what);
  trimSilentHead(sound);
  trimSilentTail(sound);
  // Effects may change the level, so it is set again, and the layer's decibels count from a known
  // peak.
  sound = atWorkingLevel(studio.shape(sound, layer.effects), what);
  if (layer.scatter) sound = scattered(sound, *layer.scatter);
  for (double start : layer.starts) mixInto(mix, sound, sampleCount(start), fromDecibels(layer.decibels));
}

void tidyEnds(Samples& sound, const Recipe& recipe) {
  trimSilentHead(sound);
  trimSilentTail(sound);
  if (recipe.maxSeconds && sound.size() > sampleCount(*recipe.maxSeconds)) {
    sound.resize(sampleCount(*recipe.maxSeconds));
    fadeOut(sound, *recipe.maxSeconds * kShareFadedByCut);
  }
  if (recipe.fadeSeconds) dieAway(sound, *recipe.fadeSeconds);
  fadeIn(sound, kAttackSeconds);
  fadeOut(sound, kReleaseSeconds);
}

}  // namespace

Samples mixDown(const Recipe& recipe, const Studio& studio) {
  Samples mix;
  int number = 0;
  for (const Layer& layer : recipe.layers) addLayer(mix, layer, "layer " + std::to_string(++number), studio);
  mix = atWorkingLevel(studio.shape(mix, recipe.effects), "the mix");

  // A loop is not trimmed, cut or faded: that would shift its timing or leave a dip at the join.
  if (recipe.loopSeconds) {
    mix = wrappedIntoLoop(mix, *recipe.loopSeconds);
  } else {
    tidyEnds(mix, recipe);
  }
  // The smaller gain wins. A mix with a loudness of -20 dB and a peak of -6 dB could take 5 dB for
  // the one but only 3.5 dB for the other, so it gets 3.5.
  const float evenGain = fromDecibels(kLoudnessDecibels - recipe.softerDecibels) / loudnessOf(mix);
  const float mostGain = fromDecibels(kPeakDecibels - recipe.softerDecibels) / peakOf(mix);
  amplify(mix, std::min(evenGain, mostGain));
  return mix;
}

}  // namespace bake
