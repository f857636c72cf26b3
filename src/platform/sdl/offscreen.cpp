#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace daycare::sdl {
namespace {

// For the rest of the process: a graphics driver is slow to load, and leaks when it is unloaded.
void startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

SDL_Window* hiddenWindow(Size size) {
  startVideo();
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (window == nullptr) throw Error("cannot draw off screen");
  return window;
}

}  // namespace

Offscreen::Offscreen(Size size, Trace& trace)
    : window_(hiddenWindow(size)), renderer_(window_.get(), Renderer::Sync::kNone, trace) {}

void Offscreen::savePng(const std::string& file) {
  if (IMG_SavePNG(renderer_.readPixels().get(), file.c_str()) != 0) throw Error("cannot write " + file);
}

}  // namespace daycare::sdl
