/*
 * Collects four-cornered shapes into runs that share a brush, so that each run is drawn with a
 * single call. Adding a shape works out the pixels it may cover, finds or opens a run for it, and
 * appends it there as two triangles. Drawing and tallying both walk the runs in order and leave
 * them as they are, so they must be forgotten before the next frame's shapes are added, or the old
 * ones would be drawn again.
 */
#include "platform/sdl/strokes.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace daycare::sdl {
namespace {

// A convex outline: a four-cornered shape, cut by up to four edges.
struct Outline {
  // Each cut adds at most one point to a convex outline, so 4 corners and 4 cuts need no more than
  // 8.
  std::array<SDL_FPoint, 8> points;
  std::size_t count;
};

// The part of a convex outline on the inner side of one edge of a box.
Outline within(const Outline& outline, float edge, bool alongX, bool below) {
  const auto coordinate = [alongX](SDL_FPoint point) { return alongX ? point.x : point.y; };
  const auto inside = [&](SDL_FPoint point) {
    return below ? coordinate(point) <= edge : coordinate(point) >= edge;
  };
  Outline kept{{}, 0};
  for (std::size_t i = 0; i < outline.count; ++i) {
    const SDL_FPoint from = outline.points[i];
    const SDL_FPoint to = outline.points[(i + 1) % outline.count];
    if (inside(from)) kept.points[kept.count++] = from;
    if (inside(from) == inside(to)) continue;
    // One end is inside and the other is not, so the divisor is never zero. From x 2 to x 10 with
    // the edge at 4, the share is 0.25.
    const float share = (edge - coordinate(from)) / (coordinate(to) - coordinate(from));
    kept.points[kept.count++] = {from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)};
  }
  return kept;
}

// The pixels of a four-cornered shape that lie inside the box.
double areaWithin(const std::array<SDL_FPoint, 4>& corners, const SDL_Rect& box) {
  const auto left = static_cast<float>(box.x);
  const auto top = static_cast<float>(box.y);
  const auto right = left + static_cast<float>(box.w);
  const auto bottom = top + static_cast<float>(box.h);
  Outline outline{{corners[0], corners[1], corners[2], corners[3]}, corners.size()};
  const auto inBox = [&](SDL_FPoint point) {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  };
  if (!std::ranges::all_of(corners, inBox)) {
    outline = within(within(outline, left, true, false), right, true, true);
    outline = within(within(outline, top, false, false), bottom, false, true);
  }
  // The cross products of neighbouring corners add up to twice the area, with a sign that depends
  // on the winding: a 2 by 3 rectangle at the origin gives 12, and so 6.
  double twice = 0;
  for (std::size_t i = 0; i < outline.count; ++i) {
    const SDL_FPoint one = outline.points[i];
    const SDL_FPoint other = outline.points[(i + 1) % outline.count];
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
  // Rounding finds the pixels whose centres lie between the edges, right and bottom exclusive: 2.3
  // to 5.6 becomes 2 to 6, which is pixels 2 to 5.
  const Box box{std::lround(left - kSlack), std::lround(top - kSlack), std::lround(right + kSlack),
                std::lround(bottom + kSlack)};
  Run& run = runFor(brush, box);
  run.boxes.push_back(box);
  // The tally relies on this order: it reads the four corners back from places 0, 1, 2 and 5.
  run.vertices.insert(run.vertices.end(), {a, b, c, a, c, d});
}

Strokes::Tally Strokes::tally() const {
  constexpr std::size_t kVerticesToAShape = 6;
  Tally tally{.batches = static_cast<int>(runs_.size())};
  for (const auto& [brush, boxes, vertices] : runs_) {
    double& pixels = brush.blend == SDL_BLENDMODE_NONE ? tally.copiedPixels : tally.blendedPixels;
    for (std::size_t i = 0; i < vertices.size(); i += kVerticesToAShape) {
      const auto corner = [&](std::size_t at) { return vertices[i + at].position; };
      pixels += areaWithin({corner(0), corner(1), corner(2), corner(5)}, brush.clip);
    }
  }
  return tally;
}

// Searches from the latest run backwards. The brush is compared before the boxes, since a shape
// may overlap others of its own run, which keeps the order of adding. A run of another brush that
// it touches ends the search, as joining anything earlier would put the shape behind what it
// should cover.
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
    // Geometry with a texture blends by the texture's own mode, and plain geometry by the
    // renderer's draw mode.
    if (brush.texture != nullptr) {
      SDL_SetTextureBlendMode(brush.texture, brush.blend);
    } else {
      SDL_SetRenderDrawBlendMode(&renderer, brush.blend);
    }
    SDL_RenderGeometry(&renderer, brush.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
  }
}

void Strokes::forget() { runs_.clear(); }

}  // namespace daycare::sdl
