#pragma once

#include <array>

#include "activities/outdoor/ride_popup.h"
#include "kit/figure/figure_scene.h"
#include "kit/no_repeat_pool.h"
#include "kit/think_bubble.h"

namespace daycare {

// The park: the girl wishes for the see-saw, the swing and the horse, in any order, and gets a go on each.
class ParkView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<ParkView>(); }
  ParkView();

 private:
  ThinkBubble& settleOnTheLawn();
  void scatterProps();
  void ItemEffect();

  void SetThinkItem();
  void ThinkItemOpen();
  void wishAfter(double seconds, double bubbleScale);
  void pulseStands();
  void ParkPopupOpen();
  void comeBackFromRide();

  ThinkBubble& bubble_ = settleOnTheLawn();
  Sprite& wishBack_ = bubble_.add<Sprite>();
  Sprite& wishPicture_ = bubble_.add<Sprite>();
  Sprite& wishFront_ = bubble_.add<Sprite>();
  std::array<Sprite*, 6> props_{};
  NoRepeatPool Parkbool{3};  // the rides of this visit
  Ride WishRide = Ride::kSeeSaw;
};

}  // namespace daycare
