#pragma once

#include <string>

#include "platform/sdl/renderer.h"

namespace daycare::sdl {

// The real renderer, on a window that no display shows.
class Offscreen {
 public:
  Offscreen(Size size, Trace& trace);

  Renderer& renderer() { return renderer_; }
  void savePng(const std::string& file);

 private:
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
};

}  // namespace daycare::sdl
