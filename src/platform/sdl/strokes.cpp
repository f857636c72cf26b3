#include "platform/sdl/strokes.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace daycare::sdl {
namespace {

using Outline = std::vector<SDL_FPoint>;

// The part of a convex outline on the inner side of one edge of a box.
Outline within(const Outline& outline, float edge, bool alongX, bool below) {
  const auto coordinate = [alongX](SDL_FPoint point) { return alongX ? point.x : point.y; };
  const auto inside = [&](SDL_FPoint point) {
    return below ? coordinate(point) <= edge : coordinate(point) >= edge;
  };
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const SDL_FPoint from = outline[i];
    const SDL_FPoint to = outline[(i + 1) % outline.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) == inside(to)) continue;
    const float share = (edge - coordinate(from)) / (coordinate(to) - coordinate(from));
    kept.push_back({from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)});
  }
  return kept;
}

// The pixels of a four-cornered shape that lie inside the box.
double areaWithin(const Strokes::Shape& shape, const SDL_Rect& box) {
  Outline outline;
  for (const SDL_Vertex& vertex : shape) outline.push_back(vertex.position);
  const auto left = static_cast<float>(box.x);
  const auto top = static_cast<float>(box.y);
  outline = within(within(outline, left, true, false), left + static_cast<float>(box.w), true, true);
  outline = within(within(outline, top, false, false), top + static_cast<float>(box.h), false, true);
  double twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const SDL_FPoint one = outline[i];
    const SDL_FPoint other = outline[(i + 1) % outline.size()];
    twice += static_cast<double>(one.x) * other.y - static_cast<double>(other.x) * one.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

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
  (brush.blend == SDL_BLENDMODE_NONE ? tally_.copiedPixels : tally_.blendedPixels) +=
      areaWithin(shape, brush.clip);
}

Strokes::Tally Strokes::tally() const {
  Tally tally = tally_;
  tally.batches = static_cast<int>(runs_.size());
  return tally;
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
  forget();
}

void Strokes::forget() {
  runs_.clear();
  tally_ = {};
}

}  // namespace daycare::sdl
