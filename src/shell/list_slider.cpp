/*
 * Keeps a knob and a scroll view in step, both ways: a timer moves the knob after the view, and a
 * drag on the knob scrolls the view.
 */
#include "shell/list_slider.h"

#include <algorithm>

namespace daycare {

ListSlider::ListSlider(ScrollView& view, const TapLock& lock, const Layout& layout)
    : view_(view), lock_(lock), layout_(layout) {
  setTouchEnabled(true);
  setSwallowsTouches(true);
  schedule("follow", 0.05, [this] { followView(); });
}

void ListSlider::followView() {
  // With nothing to scroll the slider hides, which also keeps the next line from dividing by a
  // zero range.
  setVisible(view_.range() > 0);
  if (visible() && !hasTouch()) placeKnob(layout_.lowest - view_.offset() / view_.range() * layout_.travel);
}

void ListSlider::placeKnob(float y) {
  knob_.setPosition({layout_.track.x, std::clamp(y, layout_.lowest, layout_.highest)});
}

bool ListSlider::onTouchesBegan(const Touch& touch) {
  return !lock_.engaged() && visible() && knob_.isUnder(touch);
}

void ListSlider::onTouchesMoved(const Touch& touch) {
  const float y = toLocal(touch.location).y;
  placeKnob(y);
  if (y <= layout_.lowest || y >= layout_.highest) return;
  // Reverses the sum in followView. With lowest 100, travel 400 and range 800, a knob at 200 gives
  // an offset of -200.
  view_.scrollTo((layout_.lowest - y) / layout_.travel * view_.range(), 0.1);
}

}  // namespace daycare
