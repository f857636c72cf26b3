#pragma once

#include "engine/node.h"

namespace daycare {

// A window, placed by its bottom-left corner, onto content that the finger drags along one axis. It glides on
// when let go and springs back from beyond its ends. It does not swallow touches.
class ScrollView : public Node {
 public:
  enum class Direction { kHorizontal, kVertical };

  ScrollView(Direction direction, Size view, Point at);

  // The parent of everything that scrolls.
  Node& content() const { return content_; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { contentSize_ = size; }

  // The content's position along the axis: 0 shows its left or bottom end, -range() its right or top end.
  float offset() const { return along(content_.position()); }
  float range() const;
  void setOffset(double offset);
  void scrollTo(double offset, double seconds, Ease ease = Ease::kNone);

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void update(double seconds) override;

 private:
  float along(Point point) const { return direction_ == Direction::kVertical ? point.y : point.x; }
  Point atOffset(double offset) const;
  double overshoot() const;
  void glide(double seconds);

  Direction direction_;
  Node& content_ = add<Node>();
  Size contentSize_;
  double dragged_ = 0;  // in this tick
  double speed_ = 0;
};

}  // namespace daycare
