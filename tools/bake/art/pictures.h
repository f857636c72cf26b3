#pragma once

#include <filesystem>

#include "bake/runner.h"

namespace bake {

// Adds a job for each picture of the sheets below the folder.
void planPictures(const std::filesystem::path& folder, Plan& plan);

// Draws one of those sheets whole, each picture at its place.
void writePreview(const std::filesystem::path& folder, const std::filesystem::path& sheet,
                  const std::filesystem::path& output);

}  // namespace bake
