/*
 * Gathers a frame's quads in drawing order and groups neighbours that share picture, blending and
 * clip into batches. A frame begins with start, which empties the lists and opens the clip to the
 * whole visible area.
 */
#include "engine/graphics.h"

#include <algorithm>

namespace daycare {

void DrawList::start(Size visible) {
  visible_ = visible;
  clip_ = {{}, visible};
  quads_.clear();
  batches_.clear();
  expected_.clear();
}

void DrawList::expect(const Picture* picture) {
  if (std::ranges::find(expected_, picture) == expected_.end()) expected_.push_back(picture);
}

void DrawList::add(const Picture* picture, const Quad& quad, bool additive) {
  const auto& [a, b, c, d] = quad.corners;
  // A turned quad is tested by the upright box around its corners, so one just outside the clip
  // may still pass.
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
  if (quad.opacity == 0 || !clip_.meets({{left, bottom}, {right - left, top - bottom}})) return;

  const bool continues = !batches_.empty() && batches_.back().picture == picture &&
                         batches_.back().additive == additive && batches_.back().clip == clip_;
  // Only the last batch can grow, since quads must keep their order: pictures A, B, A make three
  // batches.
  if (!continues) batches_.push_back({picture, additive, clip_, quads_.size(), 0});
  ++batches_.back().count;
  quads_.push_back(quad);
}

std::array<Point, 4> DrawList::corners(const Transform& transform, const Rect& rect) {
  return {transform.apply(rect.origin), transform.apply(Point{rect.right(), rect.bottom()}),
          transform.apply(Point{rect.right(), rect.top()}), transform.apply(Point{rect.left(), rect.top()})};
}

}  // namespace daycare
