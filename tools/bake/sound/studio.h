#pragma once

#include <filesystem>
#include <string>

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace bake {

// The outside programs that make and shape sound. Each call throws a std::runtime_error with the
// program's own words when that fails.
class Studio {
 public:
  // Intermediate files go to `scratch`, which no other Studio may use at the same time.
  explicit Studio(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}

  Samples play(const std::string& abcTune) const;
  Samples synthesise(const std::string& soxSynthArguments) const;
  Samples speak(const std::string& words) const;
  Samples shape(const Samples& sound, const Words& soxEffects) const;
  void encode(const Samples& sound, const std::filesystem::path& mp3) const;

 private:
  std::string file(const char* name) const { return scratch_ / name; }
  Words soxInput(const Samples& sound) const;
  Samples soxOutput(const Words& input, const Words& effects) const;

  // Returns what the program printed.
  std::string run(Words command) const;

  std::filesystem::path scratch_;
};

}  // namespace bake
