#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace bake {

// Pixels to draw on, clear at first. Failures are SheetFaults.
class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* pen() const { return pen_.get(); }
  void drawSvg(const std::string& svg);
  bool isClear() const;
  void savePng(const std::filesystem::path& file) const;

 private:
  const uint32_t* pixels() const;

  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

// Writes the picture at half its width and height, each pixel the average of four.
void writeHalved(const std::filesystem::path& picture, const std::filesystem::path& output);

}  // namespace bake
