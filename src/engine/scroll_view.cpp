/*
 * Scrolls by moving the content node along one axis. Touches move it directly and add up the
 * distance dragged; each update turns that distance into a speed while the finger is down, and
 * lets the content glide and spring back afterwards. An action begun by scrollTo suspends the
 * gliding until it ends. Offsets run from 0 down to -range().
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daycare {
namespace {

// Rates are per second.
constexpr double kFriction = 3;
constexpr double kFrictionBeyondEnd = 30;
constexpr double kSpring = 12;
constexpr double kRestingSpeed = 20;
constexpr double kTopSpeed = 4000;
constexpr double kDragBeyondEnd = 0.4;

// A visible node under a hidden ancestor is not shown, so the whole chain of parents is asked.
bool shown(const Node& node) { return node.visible() && (node.parent() == nullptr || shown(*node.parent())); }

}  // namespace

ScrollView::ScrollView(Direction direction, Size view, Point at) : direction_(direction), contentSize_(view) {
  setSize(view);
  setPosition(at);
  setClipsChildren();
  setTouchEnabled(true);
  setUpdating(true);
}

float ScrollView::range() const {
  // Content smaller than the view gives 0, which leaves a single resting offset.
  return std::max(0.0F, along({contentSize_.width - size().width, contentSize_.height - size().height}));
}

Point ScrollView::atOffset(double offset) const {
  return direction_ == Direction::kVertical ? Point{0, offset} : Point{offset, 0};
}

// With a range of 600, an offset of -650 gives -50, one of 30 gives 30, and those between the ends
// give 0.
double ScrollView::overshoot() const { return offset() - std::clamp(offset(), -range(), 0.0F); }

void ScrollView::setOffset(double offset) {
  content_.stopActions();
  content_.setPosition(atOffset(offset));
  speed_ = 0;
}

void ScrollView::scrollTo(double offset, double seconds, Ease ease) {
  setOffset(this->offset());
  content_.run(moveTo(seconds, atOffset(offset)).eased(ease));
}

bool ScrollView::onTouchesBegan(const Touch& touch) {
  if (!shown(*this) || !isUnder(touch)) return false;
  // Setting the present offset stops gliding and actions, so a touch catches the moving list.
  setOffset(offset());
  return true;
}

void ScrollView::onTouchesMoved(const Touch& touch) {
  const double way = along(toLocal(touch.location) - toLocal(touch.previous));
  content_.stopActions();
  content_.setPosition(atOffset(offset() + way * (overshoot() != 0 ? kDragBeyondEnd : 1)));
  // A trembling tap must not set the list gliding.
  if (!touch.isTap()) dragged_ += way;
}

void ScrollView::update(double seconds) {
  // The distance is taken and cleared each tick, so a finger at rest counts as speed 0.
  const double fingerSpeed = std::clamp(std::exchange(dragged_, 0) / seconds, -kTopSpeed, kTopSpeed);
  if (hasTouch()) {
    // Smoothing evens out jerky touches: held still, a speed of 1000 falls to 600, then 360, so a
    // pause before letting go prevents a long glide.
    speed_ = std::lerp(speed_, fingerSpeed, 0.4);
  } else if (!content_.hasActions()) {
    glide(seconds);
  }
}

void ScrollView::glide(double seconds) {
  const double beyond = overshoot();
  speed_ *= std::exp(-seconds * (beyond != 0 ? kFrictionBeyondEnd : kFriction));
  if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
  // The exponential pull alone would never quite arrive, so the last half unit is covered at once.
  const double pulledBack = std::abs(beyond) < 0.5 ? beyond : beyond * (1 - std::exp(-seconds * kSpring));
  content_.setPosition(atOffset(offset() + speed_ * seconds - pulledBack));
}

}  // namespace daycare
