// Measures the baked sounds as the game's mixer decodes them.

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <span>

#include "bake/files.h"
#include "bake/sound/samples.h"

namespace bake {
namespace {

// These sounds are repeated, so they must have exactly this length and join end to start. They are
// excused from starting and ending in silence.
const std::map<std::string, double> kLoopSeconds = {
    {"BabyBGMusic.mp3", 72},   {"party_music_1.mp3", 30},  {"party_music_2.mp3", 30},
    {"party_music_3.mp3", 30}, {"party_music_4.mp3", 30},  {"party_music_5.mp3", 30},
    {"Shower.mp3", 3},         {"StoveOnSound.mp3", 4},    {"pouring.mp3", 3},
    {"washing powder.mp3", 2}, {"shake_salt.mp3", 1.2},    {"clock timer.mp3", 2},
    {"GymSound_3.mp3", 2.8},   {"WeelSoundEffect.mp3", 6},
};

class BakedSounds : public testing::Test {
 protected:
  void SetUp() override {
    // The driver has to be chosen before the device is opened. The dummy one lets the tests run on
    // a machine without sound.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The last 0 allows no changes to the format, so the mixer converts each file to one channel
    // of floats at kSampleRate. decode relies on this when it reads the buffer as floats.
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
  }
  void TearDown() override { Mix_CloseAudio(); }

  static Samples decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((ASSET_DIR "/" + name).c_str());
    if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    // alen counts bytes, so it is divided by the size of a float. The samples are copied out
    // before the chunk that owns them is freed.
    Samples sound(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return sound;
  }
};

double secondsOf(size_t samples) { return static_cast<double>(samples) / kSampleRate; }

// If no sample reaches the level, the answer is the length of the whole sound.
double secondsUntil(const Samples& sound, float level) {
  return secondsOf(std::ranges::find_if(sound, [&](float s) { return std::abs(s) >= level; }) -
                   sound.begin());
}

// How strongly a MIDI pitch, which may be fractional, sounds early in the note.
double strengthOf(const Samples& sound, double pitch) {
  // Pitch 69 is 440 Hz and each 12 more doubles it, so 81 is 880 Hz. The result is the angle in
  // radians that this pitch turns in one sample.
  const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12) / kSampleRate;
  const size_t count = sampleCount(0.3);
  const std::complex<double> step = std::polar(1.0, turn);
  std::complex<double> sum;
  for (size_t i = 0; i < count; ++i) {
    // The window is 0 at the start and nearly 0 at the end, which keeps a strong pitch from
    // leaking into its neighbours.
    const double window = static_cast<double>(i) * (count - i);
    // Turning the sum by one step for each sample gives the same magnitude as a Fourier sum at
    // this pitch, without a sine for each sample. The at() throws if the sound is shorter than 0.3
    // seconds.
    sum = sum * step + sound.at(i) * window;
  }
  return std::abs(sum);
}

// The lowest strong partial, so that a note an octave out is found out.
double pitchOf(const Samples& sound) {
  constexpr double kLowest = 45, kHighest = 100, kStep = 0.05;
  std::vector<double> spectrum;
  for (double pitch = kLowest; pitch < kHighest; pitch += kStep) spectrum.push_back(strengthOf(sound, pitch));
  // A quarter of the strongest is the bar for a strong partial, so weak noise below the note is
  // passed over.
  const double strong = std::ranges::max(spectrum) / 4;
  const auto slope = std::ranges::find_if(spectrum, [&](double strength) { return strength > strong; });
  // From the first strong value the spectrum is followed uphill. is_sorted_until stops at the
  // first value that falls, so the one before it is the peak: index 300 gives 45 + 0.05 * 300 =
  // 60.
  return kLowest + kStep * (std::is_sorted_until(slope, spectrum.end()) - 1 - spectrum.begin());
}

float largestStep(std::span<const float> sound) {
  float largest = 0;
  for (size_t i = 1; i < sound.size(); ++i) largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
  return largest;
}

TEST_F(BakedSounds, AllAreEvenAndPromptAndEndWithoutAClick) {
  const auto files = filesBelow(ASSET_DIR, ".mp3");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename());
    const Samples sound = decode(file.filename());
    EXPECT_LT(peakOf(sound), fromDecibels(-1));
    EXPECT_LT(loudnessOf(sound), fromDecibels(-14));
    EXPECT_GT(loudnessOf(sound), fromDecibels(-30));
    // A sound must come within 40 decibels of its peak in the first 5 milliseconds, so silence at
    // the start of a file is caught.
    EXPECT_LT(secondsUntil(sound, peakOf(sound) * fromDecibels(-40)), 0.005);
    // A loop may start and end at any level, as long as both ends meet.
    // LoopsJoinWithNeitherGapNorClick checks that.
    if (kLoopSeconds.contains(file.filename())) continue;
    EXPECT_LT(std::abs(sound.front()), 0.03);
    EXPECT_LT(std::abs(sound.back()), 0.005);
  }
}

TEST_F(BakedSounds, KeysAreInTuneAndSpeakAtOnce) {
  // The MIDI pitches stand in the order of the files, which count from 1: piano_1.mp3 is 60,
  // middle C.
  const std::map<std::string, std::vector<int>> instruments = {
      {"piano_", {60, 62, 64, 65, 67, 69, 71, 72}},
      {"BlackKeySound_", {61, 63, 68, 70, 73}},
      {"SFX_xylophone_sound", {72, 74, 76, 77, 79, 81, 83, 84}},
      {"SFX_Flute_sound", {60, 62, 64, 65, 67}},
      {"instru_1_", {72, 74, 76, 77, 79}},
  };
  for (const auto& [prefix, pitches] : instruments) {
    for (size_t key = 0; key < pitches.size(); ++key) {
      const std::string name = prefix + std::to_string(key + 1) + ".mp3";
      const Samples sound = decode(name);
      EXPECT_NEAR(pitchOf(sound), pitches[key], 0.12) << name;
      EXPECT_LT(secondsUntil(sound, peakOf(sound) / 10), 0.015) << name;
    }
  }
}

// The timer ends a tune: its last chord has died away by then, and it is not long silent before.
TEST_F(BakedSounds, TunesDieAwayJustBeforeTheirTimers) {
  const std::map<std::string, std::vector<double>> timers = {
      {"KeyMusic", {14.63, 18.42, 13.24, 11.94, 25.08, 45.48}},
      {"PianoMusic_", {35.2, 30.25, 20.35, 58, 64}},
  };
  for (const auto& [prefix, seconds] : timers) {
    for (size_t tune = 0; tune < seconds.size(); ++tune) {
      const std::string name = prefix + std::to_string(tune + 1) + ".mp3";
      const Samples sound = decode(name);
      // The length may lie from half a second below the timer up to the timer itself: for 14.63
      // that is 14.13 to 14.63.
      EXPECT_NEAR(secondsOf(sound.size()), seconds[tune] - 0.25, 0.25) << name;
      const Samples lastMoments(sound.end() - sampleCount(0.1), sound.end());
      EXPECT_LT(peakOf(lastMoments), fromDecibels(-45)) << name;
    }
  }
}

TEST_F(BakedSounds, LoopsJoinWithNeitherGapNorClick) {
  for (const auto& [name, seconds] : kLoopSeconds) {
    const Samples sound = decode(name);
    // The count has to match to the sample, because padding left by the MP3 coding would be heard
    // as a gap on each round.
    ASSERT_EQ(sound.size(), sampleCount(seconds)) << name;
    const size_t nearby = sampleCount(0.02);
    // The jump at the seam is judged by the steps usual within 20 milliseconds of either end, so a
    // noisy loop may jump further than a smooth one. The added 0.005 leaves some room where the
    // sound is almost still.
    const float usual =
        std::max(largestStep(std::span(sound).first(nearby)), largestStep(std::span(sound).last(nearby)));
    EXPECT_LT(std::abs(sound.front() - sound.back()), 1.5 * usual + 0.005) << name;
  }
}

}  // namespace
}  // namespace bake
