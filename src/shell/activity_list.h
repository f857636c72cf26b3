/*
 * Declares the list scene, whose parts are built by the member initialisers and then completed by
 * the constructor. The scene owns the parts; the members are only references to them.
 */
#pragma once

#include "shell/buttons.h"
#include "shell/screen_fit.h"

namespace daycare {

// The activity list: two columns of thumbnails that scroll in a frame.
class NewLevelScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<NewLevelScreen>(); }
  NewLevelScreen();

 protected:
  bool onTouchesBegan(const Touch& touch) override;

 private:
  void fillFrame();

  // The order of these members matters: the lock and the layer must exist before the initialisers
  // and the constructor that use them, and every sprite below is added through the layer.
  TapLock& lock_ = add<TapLock>();
  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& background_ = layer_.addSprite("LevelScreenBg.png", kScreenCentre);
  Sprite& backdrop_ = layer_.addSprite("NewLevelPopupBG.png", {320, 350 + headroom()});
  Sprite& frame_ = layer_.addSprite("Level_Popup.png", {320, 340 + headroom()});
  Sprite& backButton_ = layer_.addSprite("SettingItem2.png", fromLeft(65, 970 + headroom()), {.z = 10});
  Sprite& moreGamesButton_ = layer_.addSprite("QuitBtn_3.png", fromLeft(560, 1015 + headroom()));
  Sprite& videoButton_ = layer_.addSprite("MainScreenYouTubeBtn.png", {220, 975 + headroom()});
};

}  // namespace daycare
