#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/picture.h"
#include "platform/sdl/handles.h"

namespace daycare::sdl {

// Turns text into pixels. It needs no display.
class Typesetter {
 public:
  Typesetter();
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  std::optional<Size> measure(const Text& text);
  // RGBA with straight alpha; nothing for an empty text or an unreadable font.
  Surface paint(const Text& text);

 private:
  TTF_Font* font(const Text& text);
  Surface letters(const Text& text);

  std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace daycare::sdl
