#pragma once

#include <cstddef>
#include <vector>

namespace bake {

// Mono sound at kSampleRate; full scale is 1.
using Samples = std::vector<float>;
constexpr int kSampleRate = 44100;

size_t sampleCount(double seconds);
float fromDecibels(double decibels);

float peakOf(const Samples& sound);

// The RMS level of the loudest fifth of a second, which is about what the ear judges a short sound by.
float loudnessOf(const Samples& sound);

void amplify(Samples& sound, float gain);

// Adds `part` from sample `start` on, and lengthens the mix where needed.
void mixInto(Samples& mix, const Samples& part, size_t start, float gain);

// Played faster and so higher, like a record.
Samples spedUp(const Samples& sound, double speed);

// Both judge silence against the sound's own peak.
void trimSilentHead(Samples& sound);
void trimSilentTail(Samples& sound);

void fadeIn(Samples& sound, double seconds);
void fadeOut(Samples& sound, double seconds);
// Softly at first and then ever more, so that the last moments are near silence, as a chord that is let go.
void dieAway(Samples& sound, double seconds);

// Lays whatever rings on after `seconds` over the beginning, so that the end runs into the start.
Samples wrappedIntoLoop(const Samples& sound, double seconds);

}  // namespace bake
