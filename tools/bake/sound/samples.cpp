/*
 * Basic operations on mono samples held in memory: measuring, gain, mixing, resampling, trimming,
 * fading and looping. They keep no state, and most change the sound they are given. Fades at the
 * end reuse the code for the beginning by walking the samples backwards.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kLoudnessWindow = 0.2;
constexpr double kHeadSilenceDecibels = -36;
// Lower than at the head, so that a quiet decay is kept.
constexpr double kTailSilenceDecibels = -48;

// Strictly louder, so in a sound of zeros nothing is audible and trimming empties it.
auto louderThan(float level) {
  return [level](float sample) { return std::abs(sample) > level; };
}

template <typename Iterator>
void rampUp(Iterator sample, size_t count) {
  // The first sample reached becomes 0. With a count of 0 the loop never divides.
  for (size_t i = 0; i < count; ++i) *sample++ *= static_cast<float>(i) / count;
}

}  // namespace

size_t sampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

float fromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

float peakOf(const Samples& sound) {
  float peak = 0;
  for (float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

float loudnessOf(const Samples& sound) {
  const size_t window = sampleCount(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    energy += sound[i] * sound[i];
    // Drops the sample that leaves the window, so one pass is enough. A shorter sound is still
    // divided by the full window: a steady 0.5 for 0.05 seconds measures 0.25.
    if (i >= window) energy -= sound[i - window] * sound[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

void amplify(Samples& sound, float gain) {
  for (float& sample : sound) sample *= gain;
}

void mixInto(Samples& mix, const Samples& part, size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Samples spedUp(const Samples& sound, double speed) {
  Samples result;
  // Needs a speed above zero to end. The bound keeps i + 1 inside the sound: 5 samples at speed 2
  // give samples 0 and 2.
  for (double at = 0; at + 1 < sound.size(); at += speed) {
    const auto i = static_cast<size_t>(at);
    result.push_back(std::lerp(sound[i], sound[i + 1], static_cast<float>(at - i)));
  }
  return result;
}

void trimSilentHead(Samples& sound) {
  const auto audible = louderThan(peakOf(sound) * fromDecibels(kHeadSilenceDecibels));
  sound.erase(sound.begin(), std::ranges::find_if(sound, audible));
}

void trimSilentTail(Samples& sound) {
  const auto audible = louderThan(peakOf(sound) * fromDecibels(kTailSilenceDecibels));
  // base() is the position just after the last audible sample.
  sound.erase(std::find_if(sound.rbegin(), sound.rend(), audible).base(), sound.end());
}

void fadeIn(Samples& sound, double seconds) {
  rampUp(sound.begin(), std::min(sound.size(), sampleCount(seconds)));
}

void fadeOut(Samples& sound, double seconds) {
  rampUp(sound.rbegin(), std::min(sound.size(), sampleCount(seconds)));
}

void dieAway(Samples& sound, double seconds) {
  const size_t count = std::min(sound.size(), sampleCount(seconds));
  auto sample = sound.rbegin();
  // Counted from the end, the gain is 0 at the last sample, about 0.15 a quarter of the way in and
  // 0.5 halfway.
  for (size_t i = 0; i < count; ++i) {
    *sample++ *= static_cast<float>((1 - std::cos(std::numbers::pi * static_cast<double>(i) / count)) / 2);
  }
}

Samples wrappedIntoLoop(const Samples& sound, double seconds) {
  Samples loop(sampleCount(seconds));
  // A sound of 2.5 seconds in a loop of 1 second is laid down in three passes; a shorter one
  // leaves silence at the end.
  for (size_t i = 0; i < sound.size(); ++i) loop[i % loop.size()] += sound[i];
  return loop;
}

}  // namespace bake
