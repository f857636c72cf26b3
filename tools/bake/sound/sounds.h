#pragma once

#include <filesystem>

#include "bake/runner.h"

namespace bake {

// Adds a job for each recipe of the .sounds tables below the folder.
void planSounds(const std::filesystem::path& folder, Plan& plan);

}  // namespace bake
