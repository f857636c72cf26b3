/*
 * Rasterises text through SDL_ttf and composes it with an optional outline and shadow. White
 * letters are rendered first, their alpha becomes a grid of ink values, and each effect derives a
 * new grid from an earlier one. Painting then lays the grids on a new surface from back to front:
 * shadow, outline, face. Measuring and painting take the letters and the margin from the same two
 * functions, so both arrive at the same size.
 */
#include "platform/sdl/typesetter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace daycare::sdl {
namespace {

// How much of each pixel is inked, from 0 to 1; y runs down.
struct Stencil {
  int width;
  int height;
  std::vector<float> ink;

  // Reads beyond the edge give no ink, so the filters below can sample past the border without
  // checks of their own.
  float at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? ink[y * width + x] : 0;
  }
};

template <class InkAt>
Stencil stencil(int width, int height, InkAt inkAt) {
  Stencil result{width, height};
  // The push order, row by row, must match the index y * width + x that at() reads.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.ink.push_back(inkAt(x, y));
  }
  return result;
}

Uint32& pixel(const SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes and may include padding, hence the division by 4; this holds for
  // surfaces with 32-bit pixels only.
  return static_cast<Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

Stencil thickened(const Stencil& thin, int radius) {
  const Stencil pen = stencil(2 * radius + 1, 2 * radius + 1, [&](int x, int y) {
    // A round pen with a soft rim: with radius 2, a distance of 2 still gives full ink, while the
    // corner at 2.83 gives 0.17.
    return std::clamp(radius + 1 - std::hypot(x - radius, y - radius), 0.0, 1.0);
  });
  return stencil(thin.width, thin.height, [&](int x, int y) {
    float most = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        // The strongest contribution wins, not the sum, so ink stays within 0 to 1. Radius 0
        // leaves the shape as it was.
        most = std::max(most, thin.at(x + dx, y + dy) * pen.at(dx + radius, dy + radius));
      }
    }
    return most;
  });
}

Stencil smeared(const Stencil& sharp, int radius, int alongX, int alongY) {
  return stencil(sharp.width, sharp.height, [&](int x, int y) {
    float sum = 0;
    for (int step = -radius; step <= radius; ++step) sum += sharp.at(x + step * alongX, y + step * alongY);
    return sum / static_cast<float>(2 * radius + 1);
  });
}

Stencil shadowOf(const Stencil& shape, Point offset, int blur) {
  const Stencil moved = stencil(shape.width, shape.height, [&](int x, int y) {
    // The offset's y points up while rows run down: offset {3, -4} moves ink from (10, 10) to (13,
    // 14).
    return shape.at(x - static_cast<int>(offset.x), y + static_cast<int>(offset.y));
  });
  // A pass along each axis blurs a whole square while reading only 2 * (2 * blur + 1) samples a
  // pixel.
  return smeared(smeared(moved, blur, 1, 0), blur, 0, 1);
}

// Paints a colour over what is there.
void print(SDL_Surface& paper, const Stencil& shape, Color color) {
  for (int y = 0; y < paper.h; ++y) {
    for (int x = 0; x < paper.w; ++x) {
      const float ink = shape.at(x, y);
      // Skipping bare pixels also keeps alpha above zero for the division below.
      if (ink <= 0) continue;
      SDL_Color old;
      SDL_GetRGBA(pixel(paper, x, y), paper.format, &old.r, &old.g, &old.b, &old.a);
      // Straight alpha needs the colour weighted by its share of the result: ink 0.5 over a
      // half-opaque pixel gives alpha 0.75 and a weight of 2/3. On empty paper the weight is 1.
      const float alpha = ink + static_cast<float>(old.a) / 255 * (1 - ink);
      const auto mix = [&](float under, float over) {
        return std::lround(std::lerp(under, over, ink / alpha));
      };
      pixel(paper, x, y) = SDL_MapRGBA(paper.format, mix(old.r, color.r), mix(old.g, color.g),
                                       mix(old.b, color.b), std::lround(alpha * 255));
    }
  }
}

// The same on every side, so that the letters stay in the middle of their picture.
int margin(const TextStyle& style) {
  if (!style.shadow) return style.outline;
  // An outline of 2, a shadow at {3, -4} and a blur of 1 give 2 + 4 + 1 = 7.
  const float reach = std::max(std::abs(style.shadow->x), std::abs(style.shadow->y));
  return style.outline + static_cast<int>(reach) + style.shadowBlur;
}

}  // namespace

Typesetter::Typesetter() { TTF_Init(); }

Typesetter::~Typesetter() {
  // The fonts must close while SDL_ttf still runs; left to the member's own destructor, they would
  // close after TTF_Quit().
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* Typesetter::font(const Text& text) {
  const auto [entry, isNew] = fonts_.try_emplace({text.fontPath, text.style.size});
  // A font that fails to open stays in the map as null, so later calls do not try the file again.
  if (isNew) entry->second.reset(TTF_OpenFont(text.fontPath.c_str(), text.style.size));
  return entry->second.get();
}

Surface Typesetter::letters(const Text& text) {
  TTF_Font* face = font(text);
  if (face == nullptr || text.words.empty()) return nullptr;
  TTF_SetFontWrappedAlign(face, TTF_WRAPPED_ALIGN_CENTER);
  // Only the alpha is read later, so the white is never seen. A wrap width of 0 breaks lines at
  // newlines alone.
  return Surface(TTF_RenderUTF8_Blended_Wrapped(face, text.words.c_str(), {255, 255, 255, 255}, 0));
}

// An unreadable font gives no size at all, whereas an empty text gives an empty one.
std::optional<Size> Typesetter::measure(const Text& text) {
  if (font(text) == nullptr) return std::nullopt;
  const Surface plain = letters(text);
  const int around = 2 * margin(text.style);
  return plain ? Size(plain->w + around, plain->h + around) : Size{};
}

Surface Typesetter::paint(const Text& text) {
  const Surface plain = letters(text);
  if (!plain) return nullptr;
  const TextStyle& style = text.style;
  const int edge = margin(style);
  const Stencil tight = stencil(plain->w, plain->h, [&](int x, int y) {
    return static_cast<float>(pixel(*plain, x, y) >> plain->format->Ashift & 0xFFU) / 255;
  });
  const Stencil face = stencil(tight.width + 2 * edge, tight.height + 2 * edge,
                               [&](int x, int y) { return tight.at(x - edge, y - edge); });
  const Stencil outlined = thickened(face, style.outline);

  Surface paper(SDL_CreateRGBSurfaceWithFormat(0, face.width, face.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!paper) return nullptr;
  if (style.shadow) print(*paper, shadowOf(outlined, *style.shadow, style.shadowBlur), kBlack);
  if (style.outline > 0) print(*paper, outlined, style.outlineColor);
  print(*paper, face, style.color);
  return paper;
}

}  // namespace daycare::sdl
