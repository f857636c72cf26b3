#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

using Words = std::vector<std::string>;

// One ingredient of a sound.
struct Layer {
  enum class Source { kAbc, kSynth, kSpeech };
  struct Scatter {
    int copies = 0;
    double seconds = 0;
  };

  Source source = Source::kAbc;
  std::string text;  // A whole ABC tune, the arguments of SoX's synth, or the words to say.
  Words effects;     // For SoX.
  double decibels = 0;
  std::vector<double> starts = {0};
  std::optional<Scatter> scatter;
};

// How one MP3 is made. docs/assets.md describes the table that these are read from.
struct Recipe {
  std::string name;
  std::vector<Layer> layers;
  Words effects;  // For SoX, on the mix.
  std::optional<double> maxSeconds;
  std::optional<double> fadeSeconds;
  std::optional<double> loopSeconds;
  double softerDecibels = 0;
  std::string fingerprint;  // Every line and score that went into it.
};

// Throws a BakeError at the first fault.
std::vector<Recipe> readRecipes(const std::filesystem::path& table);

Words splitWords(const std::string& text);

}  // namespace bake
