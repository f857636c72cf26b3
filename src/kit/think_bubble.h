#pragma once

#include "engine/sprite.h"

namespace daycare {

class ActivityScene;

// The bubble in which the girl wishes for something. The pictures of the wish are its children.
class ThinkBubble : public Sprite {
 public:
  struct Wish {
    Node& picture;  // takes the tap, but only where the hand is
    double openScale = 1;
    Point hintAt;
    Callback onTapped;  // at once, as the picture starts its pulse
    Callback start;     // the bubble has closed and all is silent
  };

  ThinkBubble(ActivityScene& scene, Point at, bool flipped);
  void open(Wish wish);

 private:
  void grant(const Wish& wish);

  ActivityScene& scene_;
};

}  // namespace daycare
