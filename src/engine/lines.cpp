/*
 * Stores straight strokes and draws each as ten plain quads that together approximate its rounded
 * outline. Colour comes from the stroke and opacity from the node.
 */
#include "engine/lines.h"

#include <cmath>
#include <numbers>

#include "engine/graphics.h"

namespace daycare {

void Lines::addSegment(Point from, Point to, double width, Color color) {
  segments_.push_back({from, to, width, color});
}

// A stroke is cut lengthwise into strips, each reaching as far into the round ends as its edges allow.
void Lines::draw(DrawList& list, const Transform& world) const {
  constexpr int kStrips = 10;
  for (const Segment& segment : segments_) {
    const Point way = segment.to - segment.from;
    // A segment without length gets heading 0 and shows as a dot.
    const double heading = std::atan2(way.y, way.x);
    const auto rim = [&](Point end, double angle) {
      return world.apply(end +
                         Point{std::cos(heading + angle), std::sin(heading + angle)} * (segment.width / 2));
    };
    for (int strip = 0; strip < kStrips; ++strip) {
      constexpr double kHalfTurn = std::numbers::pi;
      // The angles run from -90 to 90 degrees in steps of 18, so strip 0 covers -90 to -72. Half a
      // turn minus the angle is the point across from it on the other round end.
      const double low = kHalfTurn * strip / kStrips - kHalfTurn / 2;
      const double high = kHalfTurn * (strip + 1) / kStrips - kHalfTurn / 2;
      list.add(nullptr, {.corners = {rim(segment.from, kHalfTurn - low), rim(segment.to, low),
                                     rim(segment.to, high), rim(segment.from, kHalfTurn - high)},
                         .tint = segment.color,
                         .opacity = static_cast<std::uint8_t>(opacity())});
    }
  }
}

}  // namespace daycare
