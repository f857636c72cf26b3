/*
 * Declares the home scene, with the scenery in one layer and the title, girls and buttons in
 * another in front. The side buttons are created by slideIn while the members are being
 * initialised, so they are already on their way when the constructor's body runs.
 */
#pragma once

#include "shell/buttons.h"
#include "shell/screen_fit.h"

namespace daycare {

// The home screen: the title, the four girls in their garden, the play button and five side buttons.
class MainScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<MainScreen>(); }
  MainScreen();

 protected:
  bool onTouchesBegan(const Touch& touch) override;

 private:
  void addTitle();
  void fillGarden();
  void offerPlay();
  Sprite& slideIn(const std::string& file, double fromX, Point to, double after = 1);
  void toggleSound();
  void play();

  TapLock& lock_ = add<TapLock>();
  Layer& scenery_ = add<Layer>(layerOffset());
  // slideIn adds to this layer during initialisation, so it must be declared before the buttons.
  Layer& front_ = add<Layer>(layerOffset());
  Sprite& playBack_ = front_.addSprite("MainScreenPlayBtnBack.png", {320, 335},
                                       {.z = 5, .scale = 1.2, .opacity = 150, .hidden = true});
  // Scale 0 hides it until offerPlay makes it grow.
  Sprite& playButton_ = front_.addSprite("MainScreenPlayBtn.png", {320, 310}, {.z = 5, .scale = 0});
  ParticleSystem& playParticles_ = front_.addParticles("PlayParticle.plist", {}, {.z = 100, .globalZ = 100});
  Sprite& rateButton_ = slideIn("RateUsBtn.png", -440, fromBottomLeft(60, 160));
  Sprite& soundButton_ = slideIn("SoundBtn_1.png", -440, fromBottomLeft(60, 60));
  Sprite& moreGamesButton_ = slideIn("More_AppBtn.png", 1385, fromBottomRight(585, 60));
  Sprite& shareButton_ = slideIn("MainScreenSharBnt.png", 1385, fromBottomRight(585, 160));
  // Sets off after 1.5 seconds, half a second behind the other side buttons.
  Sprite& videoButton_ = slideIn("MainScreenYouTubeBtn.png", fromLeft(-720, 0).x, fromLeft(80, 290), 1.5);
};

}  // namespace daycare
