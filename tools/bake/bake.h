#pragma once

#include <filesystem>

#include "bake/runner.h"

namespace bake {

// Brings the output folder up to date with the sources below `assets`.
Outcome bakeAssets(const std::filesystem::path& assets, const std::filesystem::path& output);

}  // namespace bake
