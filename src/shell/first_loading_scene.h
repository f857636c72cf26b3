/*
 * Declares the opening scene, which builds its pictures, bar and readout as members and keeps the
 * progress in one step counter. The constructor starts the animations and the timer that calls
 * progress_done.
 */
#pragma once

#include "engine/engine.h"
#include "shell/screen_fit.h"

namespace daycare {

// The first scene of every launch: the maker's logo over a bar that fills, then the home screen.
class lodingScreenStart : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<lodingScreenStart>(); }
  lodingScreenStart();

 protected:
  // The key is not looked at, so the release of any key ends the app.
  void onKeyReleased(Key /*key*/) override { director().end(); }

 private:
  static TextStyle readoutStyle();
  void progress_done();
  void finish();

  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& background_ = layer_.addSprite("ZorvaneBg.png", kScreenCentre);
  Sprite& logo_ = layer_.addSprite("ZorvaneLogo1.png", {320, 740}, {.scale = 0.35});
  Sprite& makerName_ = layer_.addSprite("ZorvaneText.png", {320, 465}, {.scale = 0.5});
  // Starts far to the left and is slid to x 320 by the constructor. A width of 1024 gives 320 -
  // 1000 = -680.
  Sprite& barFrame_ = layer_.addSprite("ZorvaneProgress_Back.png", {320 * size().width / 1024 - 1000, 207});
  ProgressBar& bar_ = barFrame_.add<ProgressBar>("ZorvaneProgress_Up.png");
  // Scale 0 keeps the readout unseen until the first step.
  Label& count_ = layer_.add<Label>("0", readoutStyle(), Point{450, 150}, Look{.scale = 0});
  Label& percentSign_ = layer_.add<Label>("%", readoutStyle(), Point{500, 150}, Look{.scale = 0});
  Sprite& caption_ = layer_.addSprite("Qarn_L_Text_1.png", {233, 140}, {.scale = 1.3});
  int steps_ = 0;
};

}  // namespace daycare
