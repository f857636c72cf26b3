#pragma once

#include "shell/activity_strip.h"
#include "shell/application.h"

namespace daycare {

// Asks whether to leave the activity. It opens when it is made, and keeps every touch from the activity until
// it has closed.
class QuitDialog : public Layer {
 public:
  // It shares the lock of the panel that opens it.
  explicit QuitDialog(TapLock& lock);
  ~QuitDialog() override;

  // Takes it out of the scene, to make room for a new one.
  void dismiss();

 protected:
  bool onTouchesBegan(const Touch& touch) override;

 private:
  static constexpr int kGlobalZ = 10;

  void press(Sprite& button, Action then);
  void quit();
  void close();
  void letActivityGoOn();

  PlayState& state_ = app().state;
  TapLock& lock_;
  Sprite& backdrop_ = addSprite("LodingScreenBg.png", kScreenCentre, {.globalZ = kGlobalZ});
  Sprite& box_ = addSprite("ExitPopup_1.png", {320, 420}, {.globalZ = kGlobalZ});
  Sprite& quitButton_ = addSprite("QuitBtn_1.png", {200, 310}, {.globalZ = kGlobalZ});
  Sprite& closeButton_ = addSprite("QuitBtn_2.png", {430, 310}, {.globalZ = kGlobalZ});
  Sprite& moreGamesButton_ = addSprite("QuitBtn_3.png", {560, 590}, {.globalZ = kGlobalZ, .scale = 0.9});
  Sprite& videoButton_ = addSprite("MainScreenYouTubeBtn.png", {85, 590}, {.globalZ = kGlobalZ});
  PopupLevel& strip_ = add<PopupLevel>([this] { lock_.engage(2); });
  bool open_ = true;
};

}  // namespace daycare
