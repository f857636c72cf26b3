/*
 * Declares the scene between activities, which is driven by a repeated call to advanceBar and two
 * flags. The bar itself holds the progress, so there is no separate counter to keep in step.
 */
#pragma once

#include "shell/buttons.h"
#include "shell/screen_fit.h"

namespace daycare {

// Between two activities: a bar fills and the next one starts, unless the child picks another from the strip.
class NewLodingScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<NewLodingScreen>(); }
  NewLodingScreen();

 protected:
  bool onTouchesBegan(const Touch& touch) override;

 private:
  void advanceBar();
  void startNextActivity();

  TapLock& lock_ = add<TapLock>();
  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& background_ = layer_.addSprite("LodingScreenBg.png", kScreenCentre, {.rotation = 180});
  Sprite& icon_ = layer_.addSprite("LodingScreenIcon.png", {310, 510});
  Sprite& loader_ = layer_.addSprite("LodingS_1.png", {330, 355});
  Sprite& barBack_ = layer_.addSprite("LodingPrgressBack.png", {320, 295});
  ProgressBar& bar_ = barBack_.add<ProgressBar>("LodingPrgressUp.png");
  Sprite& videoButton_ = layer_.addSprite("MainScreenYouTubeBtn.png", fromRight(525, 572), {.z = 12});
  Sprite& moreGamesButton_ = layer_.addSprite("QuitBtn_3.png", fromLeft(100, 560), {.z = 12, .scale = 0.8});
  // Belongs to this scene object, so a later loading scene can ask again.
  bool reviewAsked_ = false;
  // Set by the strip's callback and not cleared again, so once the child has picked, the full bar
  // just waits.
  bool chosenFromStrip_ = false;
};

}  // namespace daycare
