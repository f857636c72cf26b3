#pragma once

#include <filesystem>
#include <string>

#include "bake/runner.h"

namespace bake {

// Every picture is baked twice: at one pixel a unit, and as its sharp twin at two, for screens of more
// pixels than the design has.
inline constexpr int kSharpDensity = 2;
std::string sharpTwinOf(const std::string& name);  // "Cup.png" has "Cup@2x.png"
std::string plainOf(const std::string& twin);      // and empty for a name that is no twin

// Adds two jobs for each picture of the sheets below the folder, one for each density.
void planPictures(const std::filesystem::path& folder, Plan& plan);

// Draws one of those sheets whole, each picture at its place.
void writePreview(const std::filesystem::path& folder, const std::filesystem::path& sheet,
                  const std::filesystem::path& output);

}  // namespace bake
