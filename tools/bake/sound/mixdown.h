#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"
#include "bake/sound/studio.h"

namespace bake {

// The finished sound: layers mixed, ends trimmed or joined, and as loud as every other.
// Throws a std::runtime_error when a layer, or the whole, is silent.
Samples mixDown(const Recipe& recipe, const Studio& studio);

}  // namespace bake
