#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace daycare {

// What a particle property list says; docs/assets.md explains the keys.
struct ParticleRecipe {
  struct Spread {
    double middle = 0;
    double variance = 0;
  };

  std::string picture;
  int count = 0;
  double duration = -1;
  Spread life{1}, x, y, angle{90}, speed, startSize{32}, rotation, spin;
  std::optional<double> endSize;
  Point gravity;
  double drag = 0;
  double startOpacity = 1;
  double endOpacity = 0;
  std::vector<Color> colors;
  bool additive = false;

  // Nothing if the file is missing or makes no sense.
  static std::optional<ParticleRecipe> read(const std::string& path);
};

}  // namespace daycare
