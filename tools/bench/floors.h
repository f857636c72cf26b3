#pragma once

#include <vector>

#include "platform/sdl/renderer.h"

namespace daycare::bench {

// The least that any game would have to do on this machine. A machine's speed drifts, so the floors are taken
// again and again through the run, and each is the median of its takings.
class Floors {
 public:
  // On a window of that size.
  Floors(sdl::Renderer& renderer, Size window);

  void take();
  double frame() const;     // milliseconds to draw one full-screen picture and nothing else
  double backdrop() const;  // milliseconds to decode and upload that picture

 private:
  sdl::Renderer& renderer_;
  Size visible_;
  int density_;  // of the pictures that the game takes on this screen
  std::vector<double> frames_;
  std::vector<double> backdrops_;
};

}  // namespace daycare::bench
