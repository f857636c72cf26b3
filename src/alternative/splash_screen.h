#pragma once

#include "engine/engine.h"
#include "kit/conventions.h"
#include "shell/screen_fit.h"

namespace daycare {

// The maker's logo drops in, the name rises to meet it, a bar fills, and the home screen follows.
class SplashScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<SplashScreen>(); }
  SplashScreen();

 protected:
  bool onTouchesBegan(const Touch& /*touch*/) override { return true; }

 private:
  static constexpr Point kLogoPlace{320, 740};
  static constexpr Point kCaptionPlace{320, 465};

  void dropLogo();
  void raiseCaption();
  void fillBar();

  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& backdrop_ = layer_.addSprite("ZorvaneBg.png", kScreenCentre);
  Sprite& caption_ =
      layer_.addSprite("ZorvaneText.png", kCaptionPlace + EntryOffset::kFarBelow, {.scale = 0.5});
  Sprite& logo_ = layer_.addSprite("ZorvaneLogo1.png", kLogoPlace + EntryOffset::kFarAbove, {.scale = 0.35});
  Sprite& barFrame_ = layer_.addSprite("ZorvaneProgress_Back.png", {320, 205}, {.scale = 0.7, .opacity = 0});
  ProgressBar& bar_ = barFrame_.add<ProgressBar>("ZorvaneProgress_Up.png");
};

}  // namespace daycare
