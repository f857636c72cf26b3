/*
 * Decodes pictures and cuts them into bands. The makers on Bitmap give a Cutter a function that
 * fills the next row; cut() pulls rows from the top, takeRow() notes and keeps them, and
 * closeBand() packs what has gathered. Neighbouring bands overlap by two rows, which are carried
 * over in memory, so rows are asked for once and in order. If a row cannot be read, the result is
 * nothing.
 */
#include "platform/sdl/bitmap.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/sdl/png_rows.h"

namespace daycare::sdl {
namespace {

// A driver pads a texture. With as much to spare, the memory of one band can take the texture of the next.
constexpr int kSpareColumns = 16;
constexpr int kSpareRows = 4;

using Row = std::span<SDL_Color>;

bool isOpaque(SDL_Color color) { return color.a == SDL_ALPHA_OPAQUE; }
bool isInked(SDL_Color color) { return color.a != SDL_ALPHA_TRANSPARENT; }

bool allAlike(const std::vector<SDL_Color>& pixels) {
  // Compares each pixel with the next by shifting the block one along. A single pixel passes, and
  // an empty vector must not come here.
  return std::memcmp(pixels.data(), pixels.data() + 1, (pixels.size() - 1) * sizeof(SDL_Color)) == 0;
}

// Colours count by their alpha, or what is clear would darken the edges.
struct Average {
  void add(SDL_Color color) {
    red += color.r * color.a;
    green += color.g * color.a;
    blue += color.b * color.a;
    alpha += color.a;
  }

  // One opaque red pixel among four, the rest clear, gives red 65025 / 255 = 255 and alpha 255 / 4
  // = 63: full red, only fainter.
  SDL_Color of(int count) const {
    if (alpha == 0) return {};
    const auto share = [](int sum, int whole) { return static_cast<Uint8>(sum / whole); };
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, count)};
  }

  // Sums in int hold 33025 pixels at full value, which allows blocks of up to 181 a side.
  int red = 0, green = 0, blue = 0, alpha = 0;
};

// Straight colours, as a graphics chip would blend them.
SDL_Color over(SDL_Color above, SDL_Color below) {
  if (below.a == SDL_ALPHA_OPAQUE) {  // as a room is: the same sums, with no division but by 255
    const int through = 255 - above.a;
    const auto mixed = [&](int top, int bottom) {
      return static_cast<Uint8>((top * above.a + bottom * through + 127) / 255);
    };
    return {mixed(above.r, below.r), mixed(above.g, below.g), mixed(above.b, below.b), SDL_ALPHA_OPAQUE};
  }
  // How much of the lower picture shows through. White at alpha 128 over black at 128: through is
  // 64, alpha 192, and the colour (255 * 128 + 96) / 192 = 170.
  const int through = (below.a * (255 - above.a) + 127) / 255;
  const int alpha = above.a + through;
  if (alpha == 0) return {};
  const auto mixed = [&](int top, int bottom) {
    return static_cast<Uint8>((top * above.a + bottom * through + alpha / 2) / alpha);
  };
  return {mixed(above.r, below.r), mixed(above.g, below.g), mixed(above.b, below.b),
          static_cast<Uint8>(alpha)};
}

// Takes a picture's rows from the top, and makes a bitmap of them.
class Cutter {
 public:
  Cutter(int width, int height, Alpha alpha, const SDL_Rect& wanted, Bitmap::BandSink sink = {})
      : bitmap_{width, height},
        alpha_(alpha),
        wanted_(intersection(wanted, {0, 0, width, height})),
        sink_(std::move(sink)),
        row_(width) {}

  std::optional<Bitmap> cut(const std::function<bool(Row)>& readRow) {
    if (SDL_RectEmpty(&wanted_) == SDL_TRUE) return std::nullopt;
    // Not zero, however wide the part, or the loop below would not advance. A part 1024 wide gets
    // 64 rows to a band.
    const int rowsToABand = std::max(2, Bitmap::kPixelsToABand / wanted_.w);
    int y = 0;
    for (int top = wanted_.y; top < wanted_.y + wanted_.h; top += rowsToABand) {
      const SDL_Rect held = rows(top - 1, top + rowsToABand + 1);
      pixels_.reserve(static_cast<std::size_t>(held.w + kSpareColumns) * (held.h + kSpareRows));
      // y runs on from band to band, as the two rows shared with the band before are already in
      // pixels_. Rows above the wanted part are read and dropped, since a source only goes
      // forwards.
      for (; y < held.y + held.h; ++y) {
        if (!readRow(row_)) return std::nullopt;
        if (y >= wanted_.y) takeRow(y);
      }
      closeBand(rows(top, top + rowsToABand), held);
    }
    return std::move(bitmap_);
  }

 private:
  SDL_Rect rows(int from, int to) const { return intersection(wanted_, {0, from, bitmap_.width, to - from}); }

  void takeRow(int y) {
    rowInk_.push_back(inkOfRow());
    bitmap_.silhouette.note(y, row_);
    const Row kept = Row(row_).subspan(wanted_.x, wanted_.w);
    if (!std::ranges::all_of(kept, isOpaque)) {
      bitmap_.opaque = false;
      lastSeeThroughRow_ = y;
      if (alpha_ == Alpha::kPremultiplied) premultiply(kept);
    }
    pixels_.insert(pixels_.end(), kept.begin(), kept.end());
  }

  // The columns from the first inked one to the last, or none.
  std::pair<int, int> inkOfRow() const {
    // With ink in columns 3 to 6 the pair is 3 and 7, the second one past the end; a clear row
    // gives two equal numbers.
    const auto left = static_cast<int>(std::ranges::find_if(row_, isInked) - row_.begin());
    if (left == bitmap_.width) return {left, left};
    return {left, static_cast<int>(row_.rend() - std::find_if(row_.rbegin(), row_.rend(), isInked))};
  }

  static void premultiply(Row row) {
    for (SDL_Color& color : row) {
      // Clear pixels become all zero, whatever colour the file gave them, so that a clear stretch
      // is alike throughout.
      if (!isOpaque(color)) color = isInked(color) ? premultiplied(color) : SDL_Color{};
    }
  }

  // Its last two rows are the first two of the next.
  void closeBand(const SDL_Rect& shown, const SDL_Rect& held) {
    // Of all its rows, since the filter blends the neighbours' into its edges: the columns and rows of ink,
    // and one more on every side.
    int left = bitmap_.width;
    int right = 0;
    int top = held.h;
    int bottom = 0;
    for (int row = 0; row < std::ssize(rowInk_); ++row) {
      const auto [from, to] = rowInk_[row];
      if (from == to) continue;
      left = std::min(left, from);
      right = std::max(right, to);
      top = std::min(top, row);
      bottom = row + 1;
    }
    rowInk_.erase(rowInk_.begin(), rowInk_.end() - std::min(2, held.h));
    // Ink in columns 3 to 6 and rows 102 to 104 gives columns 2 to 7 and rows 101 to 105, cut off
    // at the edge of held.
    const SDL_Rect inked =
        intersection(held, {left - 1, held.y + top - 1, right - left + 2, bottom - top + 2});

    // Copies the last two rows, then swaps: pixels has the finished band, and pixels_ starts the
    // next with those rows. This must come before the early return, or a clear band would leave
    // the next one short.
    std::vector<SDL_Color> pixels(pixels_.end() - std::min(2, held.h) * held.w, pixels_.end());
    pixels.swap(pixels_);
    if (allAlike(pixels)) {
      if (!isInked(pixels.front())) return;
      pixels = std::vector{pixels.front()};
    }
    // Rows come in order, so the last one with a see-through pixel is enough to tell: the band is
    // opaque if that row lies above held.
    Bitmap::Band band{shown, held, std::move(pixels), lastSeeThroughRow_ < held.y, inked};
    if (sink_) {
      sink_(std::move(band));
    } else {
      bitmap_.bands.push_back(std::move(band));
    }
  }

  Bitmap bitmap_;
  Alpha alpha_;
  SDL_Rect wanted_;
  Bitmap::BandSink sink_;
  std::vector<SDL_Color> row_;
  std::vector<SDL_Color> pixels_;            // of the band in the making
  std::vector<std::pair<int, int>> rowInk_;  // of each of its rows
  int lastSeeThroughRow_ = -1;
};

}  // namespace

SDL_Color premultiplied(SDL_Color color) {
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
  const auto faded = [&](int channel) { return static_cast<Uint8>((channel * color.a + 127) / 255); };
  return {faded(color.r), faded(color.g), faded(color.b), color.a};
}

SDL_Rect intersection(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect shared{};
  SDL_IntersectRect(&one, &other, &shared);
  return shared;
}

// libpng reads every kind of PNG, and unlike a general picture loader it is quiet about a damaged one.
std::optional<Bitmap> Bitmap::ofFile(const std::string& path, Alpha alpha, const SDL_Rect& wanted,
                                     const BandSink& sink) {
  PngRows file(path);
  if (!file.open()) return std::nullopt;
  Cutter cutter(file.width(), file.height(), alpha, wanted, sink);
  if (!file.interlaced()) return cutter.cut([&](Row row) { return file.read(row); });

  // Interlaced rows are not complete until the last pass, so the picture is decoded whole and then
  // dealt out row by row.
  std::vector<SDL_Color> pixels(static_cast<std::size_t>(file.width()) * file.height());
  if (!file.readWhole(pixels)) return std::nullopt;
  auto next = pixels.begin();
  return cutter.cut([&](Row row) {
    std::copy_n(next, row.size(), row.begin());
    next += std::ssize(row);
    return true;
  });
}

std::optional<Bitmap> Bitmap::layered(const std::string& below, const std::string& above, Alpha alpha,
                                      const SDL_Rect& wanted, const BandSink& sink) {
  PngRows bottom(below);
  PngRows top(above);
  if (!bottom.open() || !top.open() || bottom.width() != top.width() || bottom.height() != top.height())
    return std::nullopt;
  std::vector<SDL_Color> upper(bottom.width());
  return Cutter(bottom.width(), bottom.height(), alpha, wanted, sink).cut([&](Row row) {
    if (!bottom.read(row) || !top.read(upper)) return false;
    std::ranges::transform(upper, row, row.begin(), over);
    return true;
  });
}

std::optional<Bitmap> Bitmap::miniature(const std::string& path, Alpha alpha, int side) {
  PngRows file(path);
  // Such a picture comes back at full size, so callers must go by the bitmap's own width and
  // height.
  if (!file.open() || file.interlaced() || std::min(file.width(), file.height()) < side)
    return ofFile(path, alpha, kWholePicture);
  const int width = file.width();
  std::vector<SDL_Color> rows(static_cast<std::size_t>(width) * side);
  // Division drops the rest: 100 columns with a side of 8 give 12, and the last 4 are left out.
  return Cutter(width / side, file.height() / side, alpha, kWholePicture).cut([&](Row small) {
    for (int y = 0; y < side; ++y) {
      if (!file.read(Row(rows).subspan(y * width, width))) return false;
    }
    for (int column = 0; column < std::ssize(small); ++column) {
      Average average;
      for (int y = 0; y < side; ++y) {
        for (const SDL_Color color : Row(rows).subspan(y * width + column * side, side)) average.add(color);
      }
      small[column] = average.of(side * side);
    }
    return true;
  });
}

std::optional<Bitmap> Bitmap::ofSurface(const Surface& surface, Alpha alpha, const SDL_Rect& wanted) {
  if (!surface) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  const auto* next = static_cast<const char*>(rgba->pixels);
  return Cutter(rgba->w, rgba->h, alpha, wanted).cut([&](Row row) {
    std::memcpy(row.data(), next, row.size_bytes());
    // A surface may pad its rows, so the step is the pitch and not the row's own size.
    next += rgba->pitch;
    return true;
  });
}

}  // namespace daycare::sdl
