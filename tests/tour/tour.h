#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace daycare {

struct TourOptions {
  std::vector<std::string> scenes;
  Size window;
  int girl = 1;
  std::uint64_t seed = 1;
};

// Answers whether every activity was finished with no file missing.
bool tour(const TourOptions& options);

}  // namespace daycare
