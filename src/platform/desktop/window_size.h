#pragma once

#include <string>

#include "engine/geometry.h"

namespace daycare {

// Reads "640x1136". Throws std::invalid_argument for anything else.
Size parseWindowSize(const std::string& text);

// Made smaller, if it must be, without changing its shape.
Size shrunkToFit(Size window, Size display);

// What the game is told its window is: upright, and no wider than a tablet.
Size portraitSurface(Size window);

}  // namespace daycare
