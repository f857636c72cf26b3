/*
 * Declares the girl selection scene, whose lock, layer, buttons and particles are built by member
 * initialisers before the constructor's body runs. The body then adds the girls through addGirl,
 * which fills girls_, and GirlSet brings them in.
 */
#pragma once

#include <array>

#include "shell/buttons.h"
#include "shell/posing_girl.h"
#include "shell/screen_fit.h"

namespace daycare {

// The four girls on their mats. The one who is tapped goes through the activities with the child.
class CharcterSelection : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<CharcterSelection>(); }
  CharcterSelection();

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;

 private:
  // Takes a number from 1 to kGirlCount, and only after addGirl has stored that girl; until then
  // the pointer is null.
  PosingGirl& girl(int number) const { return *girls_[number - 1]; }
  void addGirl(int number);
  void GirlSet();
  void girlAction();
  void choose(int number);

  TapLock& lock_ = add<TapLock>();
  // The sprites below are added to this layer as they are initialised, so it must be declared
  // before them.
  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& background_ = layer_.addSprite("ColorMatchBg.png", kScreenCentre);
  Sprite& homeButton_ =
      layer_.addSprite("LevelHomeBtn.png", fromLeft(65, 1000 + headroom()), {.z = 10, .scale = 1.1});
  Sprite& moreGamesButton_ =
      layer_.addSprite("LevelScreenMoreApp.png", fromLeft(165, 1000 + headroom()), {.z = 10, .scale = 1.1});
  Sprite& videoButton_ =
      layer_.addSprite("MainScreenYouTubeBtn.png", {380, 990 + headroom()}, {.scale = 0.9});
  ParticleSystem& choiceParticles_ =
      layer_.addParticles("DressPartical_1.plist", {}, {.z = 100, .globalZ = 100});
  std::array<PosingGirl*, kGirlCount> girls_{};
};

}  // namespace daycare
