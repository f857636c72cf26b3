#pragma once

#include "alternative/second_park/park_toys.h"
#include "alternative/second_park/rides.h"
#include "kit/no_repeat_pool.h"
#include "kit/think_bubble.h"

namespace daycare {

// The rides that have been finished. They are remembered from one visit to the next.
struct SecondParkRides {
  NoRepeatPool Parkbools{3};
};

// A park with a girl of its own, who wishes for the slider, the roundabout and the up-down in turn.
class ParkView1 : public ActivityScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<ParkView1>(); }
  ParkView1();

 private:
  void SetThinkItem();
  void ThinkItemOpen();
  void showWish(double after, double scale);
  void ParkPopupOpen();
  AttractionPopup& buildRide();
  void finishRide();
  void backInThePark();
  void wishAgainOrComplete();

  Layer& girlLayer_ = addLayer();
  ParkGirl girl_{girlLayer_};
  ParkToys& toys_ = girlLayer_.add<ParkToys>();
  ThinkBubble& bubble_ = girlLayer_.add<ThinkBubble>(*this, Point{327, 610}, false);
  Sprite& wishPicture_ = bubble_.add<Sprite>();
  RoundaboutRide::Arrows arrows_{&arrow(), &uiLayer().add<TargetArrow>(), &uiLayer().add<TargetArrow>()};
  Attraction wish_ = kSlider;
  AttractionPopup* popup_ = nullptr;
};

}  // namespace daycare
