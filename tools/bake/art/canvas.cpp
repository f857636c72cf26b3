/*
 * Draws SVG text or another picture onto a cairo surface and saves the result as a PNG. Cairo
 * keeps colours multiplied by their alpha, while the PNG is written with straight ones, so saving
 * converts the pixels, then gives clear pixels the colour of a neighbour, then writes. Errors of
 * cairo, librsvg and libpng that are checked here come out as SheetFaults.
 */
#include "bake/art/canvas.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <vector>

#include "bake/art/placeholders.h"

namespace bake {
namespace {

// The order of the bytes is that of PNG_FORMAT_RGBA, so savePng can hand the array to libpng as it
// is.
struct Pixel {
  uint8_t red, green, blue, alpha;
};

// Divides each colour by the alpha, rounding to the nearest: red 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 is left out because it cannot be divided by, and 255 because it changes
// nothing.
Pixel straightAlpha(uint32_t premultiplied) {
  const uint32_t alpha = premultiplied >> 24;
  const auto channel = [&](int shift) -> uint8_t {
    const uint32_t value = premultiplied >> shift & 255;
    return alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// A scaled sprite blends its edge with the clear pixels beside it; were they black, it would get a dark rim.
void bleedIntoClearPixels(std::vector<Pixel>& pixels, ptrdiff_t width) {
  for (ptrdiff_t at = 0; at < std::ssize(pixels); ++at) {
    if (pixels[at].alpha != 0) continue;
    for (ptrdiff_t beside : {at - 1, at + 1, at - width, at + width}) {
      if (beside < 0 || beside >= std::ssize(pixels) || pixels[beside].alpha == 0) continue;
      pixels[at] = pixels[beside];
      // With its alpha still 0 the pixel stays invisible and lends its colour to no other, so the
      // bleeding reaches one pixel far.
      pixels[at].alpha = 0;
    }
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
  // Cairo returns an object in an error state instead of null, and a pen on a failed surface takes
  // over its error. One check therefore covers both.
  if (cairo_status(pen()) != CAIRO_STATUS_SUCCESS) throw SheetFault("the picture is too large");
}

void Canvas::drawSvg(const std::string& svg) {
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  // The drawing is fitted to the whole canvas, so a larger canvas gives a sharper picture of the
  // same SVG.
  const RsvgRectangle all{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  if (!handle || !rsvg_handle_render_document(handle.get(), pen(), &all, &error))
    throw SheetFault(error->message);
}

void writeHalved(const std::filesystem::path& picture, const std::filesystem::path& output) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
      cairo_image_surface_create_from_png(picture.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) throw SheetFault("is not a PNG file");
  const int width = cairo_image_surface_get_width(image.get());
  const int height = cairo_image_surface_get_height(image.get());
  // Odd sides round up, 5 to 3, so no side becomes 0. The scale below is then 3 / 5 and still
  // fills the canvas.
  const auto half = [](int side) { return (side + 1) / 2; };

  Canvas canvas(half(width), half(height));
  cairo_scale(canvas.pen(), static_cast<double>(half(width)) / width,
              static_cast<double>(half(height)) / height);
  cairo_set_source_surface(canvas.pen(), image.get(), 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(canvas.pen()), CAIRO_FILTER_GOOD);
  cairo_paint(canvas.pen());
  canvas.savePng(output);
}

const uint32_t* Canvas::pixels() const {
  // Cairo may hold back drawing; without the flush the memory could lack the latest strokes.
  cairo_surface_flush(surface_.get());
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()));
}

bool Canvas::isClear() const {
  // Rows of ARGB32 are four bytes a pixel without padding, so the pixels can be walked as one
  // array.
  return std::all_of(pixels(), pixels() + width_ * height_, [](uint32_t pixel) { return pixel == 0; });
}

void Canvas::savePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight(width_ * height_);
  std::transform(pixels(), pixels() + straight.size(), straight.begin(), straightAlpha);
  bleedIntoClearPixels(straight, width_);

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};  // No row filters: quick to write and quick to load.
  if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr)) {
    throw SheetFault("cannot write " + file.string() + ": " + image.message);
  }
}

}  // namespace bake
