/*
 * A node that keeps strokes in its own space and draws them through its world transform.
 */
#pragma once

#include <vector>

#include "engine/node.h"

namespace daycare {

// Straight strokes with round ends.
class Lines : public Node {
 public:
  // Leaves the node's size alone, so box() does not grow with the strokes.
  void addSegment(Point from, Point to, double width, Color color);
  void clear() { segments_.clear(); }
  bool empty() const { return segments_.empty(); }

 protected:
  void draw(DrawList& list, const Transform& world) const override;

 private:
  struct Segment {
    Point from;
    Point to;
    double width;
    Color color;
  };

  std::vector<Segment> segments_;
};

}  // namespace daycare
