#pragma once

#include "shell/buttons.h"
#include "shell/screen_fit.h"

namespace daycare {

// The activity picker: a grid of thumbnails, the least played first, pushed over a running activity.
class PlayareaPopupLevel : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<PlayareaPopupLevel>(); }
  PlayareaPopupLevel();

 protected:
  bool onTouchesBegan(const Touch& touch) override;

 private:
  void fillFrame();

  TapLock& lock_ = add<TapLock>();
  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& background_ = layer_.addSprite("LevelScreenBg.png", kScreenCentre);
  Sprite& dimmer_ = layer_.addSprite("BlackBgTT.png", kScreenCentre);
  Sprite& frame_ = layer_.addSprite("NewPopLS.png", {320, 470});
  Sprite& closeButton_ = layer_.addSprite("SettingItem5.png", {55, 975}, {.flipX = true});
  Sprite& moreGamesButton_ = layer_.addSprite("QuitBtn_3.png", {185, 920});
};

}  // namespace daycare
