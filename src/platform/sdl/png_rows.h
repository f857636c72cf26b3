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

  // Whether the file is of the one kind that this can read, as all baked ones are: 8-bit RGBA, not
  // interlaced.
  bool open();
  int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
  int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
  // False if the file is damaged.
  bool read(std::span<SDL_Color> row);

 private:
  Handle<std::FILE, std::fclose> file_;
  png_structp png_;
  png_infop info_;
};

}  // namespace daycare::sdl
