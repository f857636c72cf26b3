#include "platform/sdl/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/sdl/png_rows.h"

namespace daycare::sdl {
namespace {

constexpr int kPixelsToABand = 1 << 17;
// A driver pads a texture. With as much to spare, the memory of one band can take the texture of the next.
constexpr int kSpareColumns = 16;
constexpr int kSpareRows = 4;

using Row = std::span<SDL_Color>;

bool isOpaque(SDL_Color color) { return color.a == SDL_ALPHA_OPAQUE; }
bool isInked(SDL_Color color) { return color.a != SDL_ALPHA_TRANSPARENT; }

bool allAlike(const std::vector<SDL_Color>& pixels) {
  return std::memcmp(pixels.data(), pixels.data() + 1, (pixels.size() - 1) * sizeof(SDL_Color)) == 0;
}

// Takes a picture's rows from the top, and makes a bitmap of them.
class Cutter {
 public:
  Cutter(int width, int height, Alpha alpha) : bitmap_{width, height}, alpha_(alpha), row_(width) {}

  std::optional<Bitmap> cut(const std::function<bool(Row)>& readRow) {
    const int rowsToABand = std::max(2, kPixelsToABand / bitmap_.width);
    int y = 0;
    for (int top = 0; top < bitmap_.height; top += rowsToABand) {
      const SDL_Rect held = rows(top - 1, top + rowsToABand + 1);
      pixels_.reserve(static_cast<std::size_t>(held.w + kSpareColumns) * (held.h + kSpareRows));
      for (; y < held.y + held.h; ++y) {
        if (!readRow(row_)) return std::nullopt;
        takeRow(y);
      }
      closeBand(rows(top, top + rowsToABand), held);
    }
    return std::move(bitmap_);
  }

 private:
  SDL_Rect rows(int from, int to) const {
    from = std::max(from, 0);
    return {0, from, bitmap_.width, std::min(to, bitmap_.height) - from};
  }

  void takeRow(int y) {
    noteInk(y);
    bitmap_.silhouette.note(y, row_);
    if (!std::ranges::all_of(row_, isOpaque)) {
      bitmap_.opaque = false;
      lastSeeThroughRow_ = y;
      if (alpha_ == Alpha::kPremultiplied) premultiplyRow();
    }
    pixels_.insert(pixels_.end(), row_.begin(), row_.end());
  }

  void noteInk(int y) {
    const auto left = static_cast<int>(std::ranges::find_if(row_, isInked) - row_.begin());
    if (left == bitmap_.width) return;
    const auto right = static_cast<int>(row_.rend() - std::find_if(row_.rbegin(), row_.rend(), isInked));
    const SDL_Rect withRim{left - 1, y - 1, right - left + 2, 3};
    SDL_UnionRect(&bitmap_.inked, &withRim, &bitmap_.inked);
  }

  void premultiplyRow() {
    for (SDL_Color& color : row_) {
      if (!isOpaque(color)) color = isInked(color) ? premultiplied(color) : SDL_Color{};
    }
  }

  // Its last two rows are the first two of the next.
  void closeBand(const SDL_Rect& shown, const SDL_Rect& held) {
    std::vector<SDL_Color> pixels(pixels_.end() - std::min(2, held.h) * held.w, pixels_.end());
    pixels.swap(pixels_);
    if (allAlike(pixels)) {
      if (!isInked(pixels.front())) return;
      pixels = std::vector{pixels.front()};
    }
    bitmap_.bands.push_back({shown, held, std::move(pixels), lastSeeThroughRow_ < held.y});
  }

  Bitmap bitmap_;
  Alpha alpha_;
  std::vector<SDL_Color> row_;
  std::vector<SDL_Color> pixels_;  // of the band in the making
  int lastSeeThroughRow_ = -1;
};

}  // namespace

SDL_Color premultiplied(SDL_Color color) {
  const auto faded = [&](int channel) { return static_cast<Uint8>((channel * color.a + 127) / 255); };
  return {faded(color.r), faded(color.g), faded(color.b), color.a};
}

std::optional<Bitmap> Bitmap::ofFile(const std::string& path, Alpha alpha) {
  PngRows file(path);
  if (!file.open()) return ofSurface(Surface(IMG_Load(path.c_str())), alpha);
  return Cutter(file.width(), file.height(), alpha).cut([&](Row row) { return file.read(row); });
}

std::optional<Bitmap> Bitmap::ofSurface(const Surface& surface, Alpha alpha) {
  if (!surface) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  const auto* next = static_cast<const char*>(rgba->pixels);
  return Cutter(rgba->w, rgba->h, alpha).cut([&](Row row) {
    std::memcpy(row.data(), next, row.size_bytes());
    next += rgba->pitch;
    return true;
  });
}

}  // namespace daycare::sdl
