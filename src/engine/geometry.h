#pragma once

#include <cstdint>
#include <type_traits>

namespace daycare {

template <class T>
concept Number = std::is_arithmetic_v<T>;

// Design units, y up.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  // Takes any numbers, so that they go into braces as they are.
  constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

float distance(Point a, Point b);

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Point centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

// An upright box. Its edges count as inside; a box without area contains and meets nothing.
struct Rect {
  Point origin;
  Size size;

  static constexpr Rect around(Point centre, Size size) { return {centre - size.centre(), size}; }

  constexpr float left() const { return origin.x; }
  constexpr float bottom() const { return origin.y; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Point centre() const { return origin + size.centre(); }
  constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
  constexpr bool operator==(const Rect&) const = default;

  bool contains(Point point) const;
  bool meets(const Rect& other) const;
  Rect intersection(const Rect& other) const;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  // The upright box around the transformed one.
  Rect apply(const Rect& rect) const;
  // The point that maps to the given one. A flattened space has none: the answer is then far from everything.
  Point undo(Point point) const;
  bool flattened() const;
  // First `inner`, then this.
  Transform operator*(const Transform& inner) const;
};

}  // namespace daycare
