#pragma once

#include "engine/scroll_view.h"
#include "shell/buttons.h"

namespace daycare {

// A knob beside a vertical scroll view. It follows the view, and scrolls it when it is dragged.
class ListSlider : public Node {
 public:
  struct Layout {
    Point track;
    float knobY;   // until the first update
    float lowest;  // where the knob stands for the bottom end
    float highest;
    float travel;  // how far above `lowest` it stands for the top end
  };

  // Add it in front of the view: a finger on the knob then reaches nothing else.
  ListSlider(ScrollView& view, const TapLock& lock, const Layout& layout);

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;

 private:
  void followView();
  void placeKnob(float y);

  ScrollView& view_;
  const TapLock& lock_;
  Layout layout_;
  Sprite& track_ = addSprite("New_Level-Scroll_Panal.png", layout_.track);
  Sprite& knob_ = addSprite("New_Level-Scroll_Button.png", {layout_.track.x, layout_.knobY});
};

}  // namespace daycare
