#pragma once

#include "alternative/second_park/park_girl.h"
#include "kit/activity_progress_bar.h"
#include "kit/activity_scene.h"

namespace daycare {

enum Attraction { kSlider = 1, kRoundabout = 2, kUpDown = 3 };

// A ride that pops open over the park. The girl comes in, is carried onto it, and rides until the bar is
// full.
class AttractionPopup : public Layer {
 public:
  struct Outing {
    ActivityScene& park;
    ParkGirl& girl;
    Layer& girlLayer;  // it moves in front of the popup and behind it again
    Callback onRidden;
  };

  // Opens the popup and brings the girl in.
  void open();
  // Shrinks away after a moment, and leaves the girl on the lawn.
  void close(Callback then);

 protected:
  static constexpr double kGirlScale = 0.7;
  static Point waitingPlace() { return fromBottomRight(460, 178); }

  AttractionPopup(Outing outing, Attraction ride, int cycles, Point finalBurst);

  // Lets the child carry the girl to the ride, and shows her how.
  virtual void offerGirl() = 0;
  virtual void offerNextCycle() = 0;

  // The girl stays still in the hand; let go too early, she flies home and `hint` shows the way again.
  void offerCarry(Drag carry, const Callback& hint);
  // A tap on the ride runs `cycle` without the panel.
  void offerRideTap(Node& ride, Point hintAt, Callback cycle);
  void foldPanel();
  void fillBar(double seconds);
  enum class Girl { kRejoices, kOutOfSight };
  void endCycle(Girl girl);
  void sparkleAndChime(Point at);
  void returnGirlToLawn();

  ActivityScene& park_;
  ParkGirl& girl_;

 private:
  void bringGirlIn();

  Layer& girlLayer_;
  Callback onRidden_;
  ActivityProgressBar& bar_ = add<ActivityProgressBar>(ActivityProgressBar::aboveThePanel());
  int cycles_;
  int cyclesDone_ = 0;
  Point finalBurst_;
};

}  // namespace daycare
