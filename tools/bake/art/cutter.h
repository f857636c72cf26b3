#pragma once

#include <string>

#include "bake/art/portfolio.h"

namespace bake {

// A plain SVG document that needs no other file and holds only what it draws.
struct Cutting {
  std::string svg;
  int width;
  int height;
};

// Both throw a SheetFault.
Cutting cutPicture(const Portfolio& portfolio, const Picture& picture);
Cutting cutScene(const Portfolio& portfolio, const Sheet& sheet);

}  // namespace bake
