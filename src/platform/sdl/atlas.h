#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/handles.h"

namespace daycare::sdl {

// Small pictures share textures, pages of many, so that a run of them drawn over one another, each of another
// file, is one call and not one for each. Each lies in a cell of its own, framed by a gutter: first a copy of
// its own edge, which the filter takes where it would take the edge of a texture of its own, then a clear
// ring that keeps its neighbours' out. A page is made when the others are full, and let go with the last of
// its pictures.
class Atlas {
 public:
  static constexpr int kGutter = 2;

  struct Cell {
    SDL_Texture* texture;
    std::size_t page;
    SDL_Rect whole;   // gutter and all
    SDL_Rect pixels;  // where the picture's own lie in it
  };

  // Its pages are of so many pixels a side, which should not be a power of two.
  Atlas(SDL_Renderer& renderer, int side);

  int side() const { return side_; }
  bool empty() const { return pages() == 0; }
  // Those that hold pictures.
  std::size_t pages() const;
  // Whether a picture of this size is one for it at all.
  bool takes(int width, int height) const;
  // Copies the picture into a free cell, on a new page if the others are full and it may. Nothing if it is
  // too large, or no texture can be made for it.
  std::optional<Cell> put(const SDL_Color* pixels, int stride, int width, int height, bool mayAddAPage);
  void free(const Cell& cell);

 private:
  struct Shelf {
    int top, height, used;
  };

  struct Page {
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
    std::vector<Shelf> shelves;
    std::vector<SDL_Rect> freed;  // cells that pictures have left
    int held = 0;

    std::optional<SDL_Rect> room(int width, int height, int side);
  };

  Cell putInto(std::size_t page, const SDL_Rect& whole, const SDL_Color* pixels, int stride, int width,
               int height);

  SDL_Renderer& renderer_;
  int side_;
  std::vector<Page> pages_;
};

}  // namespace daycare::sdl
