#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/data_files.h"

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

// Gathers what is written to it in memory, so that a failure to store it is ours to see.
struct Gathered {
  static std::size_t write(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    return count;
  }
  static Sint64 size(SDL_RWops* /*stream*/) { return -1; }
  static Sint64 seek(SDL_RWops* /*stream*/, Sint64 /*offset*/, int /*whence*/) { return -1; }
  static std::size_t read(SDL_RWops* /*stream*/, void* /*bytes*/, std::size_t /*size*/,
                          std::size_t /*count*/) {
    return 0;
  }
  static int close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
  }
};

std::string pngOf(SDL_Surface& surface) {
  std::string png;
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) throw Error("cannot make a picture");
  stream->size = Gathered::size;
  stream->seek = Gathered::seek;
  stream->read = Gathered::read;
  stream->write = Gathered::write;
  stream->close = Gathered::close;
  stream->hidden.unknown.data1 = &png;
  if (IMG_SavePNG_RW(&surface, stream, 1) != 0) throw Error("cannot make a picture");
  return png;
}

}  // namespace

Offscreen::Offscreen(Size size, Trace& trace)
    : window_(hiddenWindow(size)), renderer_(window_.get(), Renderer::Sync::kNone, trace) {}

void Offscreen::savePng(const std::string& file) {
  if (const std::error_code error = writeInPlace(file, pngOf(*renderer_.readPixels())))
    throw std::runtime_error("cannot write " + file + ": " + error.message());
}

}  // namespace daycare::sdl
