#pragma once

#include <png.h>

#include <cstdio>
#include <span>
#include <string>

#include "platform/sdl/handles.h"

namespace daycare::sdl {

// Reads a PNG file row by row from the top, so that it never needs to be in memory as one block.
class PngRows {
 public:
  explicit PngRows(const std::string& path);
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;
  ~PngRows();

  // Whether the file is a PNG whose header can be read. Whatever its kind, it is read as 8-bit RGBA, as all
  // baked ones are.
  bool open();
  int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
  int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
  // Its rows come in several passes, so that it can only be read whole.
  bool interlaced() const { return passes_ > 1; }
  // False if the file is damaged.
  bool read(std::span<SDL_Color> row);
  bool readWhole(std::span<SDL_Color> pixels);

 private:
  Handle<std::FILE, std::fclose> file_;
  png_structp png_;
  png_infop info_;
  int passes_ = 1;
};

}  // namespace daycare::sdl
