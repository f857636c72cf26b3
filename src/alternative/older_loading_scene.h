#pragma once

#include "alternative/rating_popup.h"
#include "kit/activity_progress_bar.h"
#include "shell/buttons.h"

namespace daycare {

// A bar that fills before an activity, or after one: then the next activity or the list follows.
class LodingScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<LodingScreen>(); }
  LodingScreen();

  // The loading waits until the popup has been answered, and then starts again.
  void RatePopupOpen();

 protected:
  bool onTouchesBegan(const Touch& touch) override;

 private:
  static constexpr Point kIconPlace{320, 450};
  static constexpr Point kLoaderPlace{327, 304};

  void LodingStart();
  void loadUnfinishedActivity();
  void loadWhatFollows();
  void moveOn();
  void ReplaceView();
  void rateusMethod();
  void pressMoreGames();

  TapLock& lock_ = add<TapLock>();
  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& background_ = layer_.addSprite("LodingScreenBg.png", kScreenCentre);
  Sprite& title_ = layer_.addSprite("LodingTitle.png", {320, 784});
  Sprite& icon_ = layer_.addSprite("LodingScreenIcon.png", kIconPlace);
  Sprite& loader_ = layer_.addSprite("LodingS_1.png", kLoaderPlace);
  Sprite& moreGamesButton_ = layer_.addSprite("LevelScreenMoreApp.png", fromLeft(65, 65 - headroom()));
  ActivityProgressBar& bar_ = layer_.add<ActivityProgressBar>(Point{320, 205});
  Sprite& videoButton_ = layer_.addSprite("MainScreenYouTubeBtn.png", fromBottom(540, 100));
  RatingPopup* popup_ = nullptr;
  bool reviewAsked_ = false;
};

}  // namespace daycare
