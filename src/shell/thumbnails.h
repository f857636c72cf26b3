#pragma once

#include <array>
#include <functional>

#include "engine/scroll_view.h"
#include "shell/application.h"
#include "shell/buttons.h"

namespace daycare {

// The picture of one list position, with a NEW tag until its activity has been started.
class Thumbnail : public Sprite {
 public:
  Thumbnail(int position, const Look& look);
};

// The thumbnails of all list positions in a scroll view, and the start of the one that is tapped. The list,
// the picker and the strip each lay them out in their own way.
class Thumbnails : public Node {
 public:
  struct Manner {
    Look look;
    double pressedScale;
    std::function<void(const Thumbnail&)> onChosen;  // at the tap
    Callback beforeSwitch;                           // half a second later, as the activity takes over
  };

  // Add it to the view's parent. Taps count while the lock is free.
  Thumbnails(ScrollView& view, TapLock& lock, Manner manner);

  Thumbnail& at(int position) const { return *thumbnails_[position]; }
  // Glides from one offset to another, which shows the child that there is more than she can see.
  void showOff(double from, double to);

 protected:
  bool onTouchesBegan(const Touch& touch) override { return view_.isUnder(touch); }
  void onTouchesEnded(const Touch& touch) override;

 private:
  void StartSequence(int position);

  ScrollView& view_;
  TapLock& lock_;
  Manner manner_;
  std::array<Thumbnail*, Total_Level + 1> thumbnails_{};
};

}  // namespace daycare
