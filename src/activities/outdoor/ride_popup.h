#pragma once

#include "kit/activity_progress_bar.h"
#include "kit/activity_scene.h"

namespace daycare {

enum class Ride { kSeeSaw = 1, kSwing = 2, kHorse = 3 };

// The selected girl on a ride that stands still.
std::string restingPicture(Ride ride);

// One ride of the park, filling the screen. Each tap plays a turn; when the bar is full the popup closes,
// reports and removes itself.
class RidePopup : public Layer {
 public:
  RidePopup(ActivityScene& scene, Ride ride, Callback onClosed);

 private:
  Sprite& buildRide();
  void addBackdrops(int first, double x);

  void offerTurn();
  void playTurn();
  void endTurn();
  void close();

  ActivityScene& scene_;
  Ride kind_;
  Callback onClosed_;
  Sprite& ride_ = buildRide();
  ActivityProgressBar& bar_ = add<ActivityProgressBar>(ActivityProgressBar::aboveThePanel());
  int RideTurns = 0;
};

}  // namespace daycare
