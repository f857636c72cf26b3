/*
 * Does the box tests and affine maps on which placing, clipping and touch tests rest. Boxes stay
 * upright, so mapping one gives the box around its turned shape, while a point maps exactly and
 * can be mapped back. Maps compose from right to left, parent * child.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace daycare {

float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Rect::contains(Point point) const {
  return !empty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::meets(const Rect& other) const {
  return !empty() && !other.empty() && left() <= other.right() && other.left() <= right() &&
         bottom() <= other.top() && other.bottom() <= top();
}

Rect Rect::intersection(const Rect& other) const {
  const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Boxes that lie apart would get a negative size; clamping makes the result empty instead.
  return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
}

Rect Transform::apply(const Rect& rect) const {
  // Turned by 90 degrees (a = d = 0, b and c of size 1), a 10 by 4 box becomes 4 by 10.
  const Size size{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                  std::abs(b) * rect.size.width + std::abs(d) * rect.size.height};
  return Rect::around(apply(rect.centre()), size);
}

bool Transform::flattened() const { return std::abs(a * d - b * c) < 1e-10F; }

Point Transform::undo(Point point) const {
  constexpr Point kNowhere{-1e7, -1e7};
  // Has to come before the divisions below, whose determinant would be close to zero.
  if (flattened()) return kNowhere;
  const float determinant = a * d - b * c;
  const Point moved{point.x - tx, point.y - ty};
  return {(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace daycare
