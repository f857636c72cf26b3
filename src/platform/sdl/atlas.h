#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/handles.h"

namespace daycare::sdl {

// Small pictures share one texture, so that a run of them drawn over one another, each of another file, is
// one call and not one for each. Each lies in a cell of its own, framed by a gutter: first a copy of its own
// edge, which the filter takes where it would take the edge of a texture of its own, then a clear ring that
// keeps its neighbours' out.
class Atlas {
 public:
  static constexpr int kGutter = 2;

  struct Cell {
    SDL_Texture* texture;
    SDL_Rect whole;   // gutter and all
    SDL_Rect pixels;  // where the picture's own lie in it
  };

  // Of so many pixels a side, which should not be a power of two.
  Atlas(SDL_Renderer& renderer, int side);

  int side() const { return side_; }
  bool empty() const { return held_ == 0; }
  // Whether a picture of this size is one for it at all.
  bool takes(int width, int height) const;
  // Copies the picture into a free cell. Nothing if there is none, or the texture cannot be made.
  std::optional<Cell> put(const SDL_Color* pixels, int stride, int width, int height);
  // The texture is let go with the last of its pictures.
  void free(const Cell& cell);

 private:
  struct Shelf {
    int top, height, used;
  };

  std::optional<SDL_Rect> room(int width, int height);

  SDL_Renderer& renderer_;
  int side_;
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  std::vector<Shelf> shelves_;
  std::vector<SDL_Rect> freed_;  // cells that pictures have left
  int held_ = 0;
};

}  // namespace daycare::sdl
