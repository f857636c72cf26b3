#include "platform/sdl/strokes.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace daycare::sdl {

bool Brush::operator==(const Brush& other) const {
  return texture == other.texture && blend == other.blend && SDL_RectEquals(&clip, &other.clip) == SDL_TRUE;
}

void Strokes::add(const Brush& brush, const Shape& shape) {
  const auto& [a, b, c, d] = shape;
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
  constexpr float kSlack = 0.01F;  // for the driver's own rounding
  const Box box{std::lround(left - kSlack), std::lround(top - kSlack), std::lround(right + kSlack),
                std::lround(bottom + kSlack)};
  Run& run = runFor(brush, box);
  run.boxes.push_back(box);
  run.vertices.insert(run.vertices.end(), {a, b, c, a, c, d});
}

Strokes::Run& Strokes::runFor(const Brush& brush, const Box& box) {
  const auto touches = [&](const Box& other) {
    return box.left < other.right && other.left < box.right && box.top < other.bottom &&
           other.top < box.bottom;
  };
  for (Run& run : runs_ | std::views::reverse) {
    if (run.brush == brush) return run;
    if (std::ranges::any_of(run.boxes, touches)) break;
  }
  return runs_.emplace_back(brush);
}

void Strokes::drawWith(SDL_Renderer& renderer) {
  for (const auto& [brush, boxes, vertices] : runs_) {
    SDL_RenderSetClipRect(&renderer, &brush.clip);
    if (brush.texture != nullptr) {
      SDL_SetTextureBlendMode(brush.texture, brush.blend);
    } else {
      SDL_SetRenderDrawBlendMode(&renderer, brush.blend);
    }
    SDL_RenderGeometry(&renderer, brush.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
  }
  runs_.clear();
}

}  // namespace daycare::sdl
