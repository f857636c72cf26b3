#pragma once

#include "shell/buttons.h"

namespace daycare {

class QuitDialog;

// The buttons that lie over every activity: a gear that folds out home, more games, the picker and next. It
// also celebrates the end of the activity, and takes the back key. It never calls into the activity.
class SettingPanel : public Layer {
 public:
  SettingPanel();

  // Hiding takes the next button too; showing leaves it as it is, and only folding out brings it back.
  void ShowSettingPanel();
  void HideSettingPanel();

  void OpenSettingPanel();
  void CloseSettingPanel();
  bool isOpen() const { return GearButton.opacity() == kGearWhenOpen; }
  // Whether a shown button lies under the finger.
  bool covers(const Touch& touch) const;

  void ViewComplete();
  void stopCompletionParticles();
  void EnableNextButton();

  // A word of praise, at most one in four seconds.
  void play_vocal();

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;

 private:
  static constexpr int kGearWhenClosed = 255;
  static constexpr int kGearWhenOpen = 254;

  Point besideGear(double gearWidths) const;
  void rollTo(Sprite& button, double gearWidths, double seconds, double degrees);
  void rollAway(Sprite& button, double seconds, double degrees, Action then);
  void offerNext();
  bool pressIfUnder(Sprite& button, const Touch& touch);
  void toggle();
  void goToNextActivity();
  void GameQuitOpen();

  TapLock& lock_ = add<TapLock>();
  Sprite& GearButton;
  Sprite& HomeButton;
  Sprite& MoreGamesButton;
  Sprite& NextButton;
  Sprite& PickerButton;
  ParticleSystem& CompletionParticles;
  QuitDialog* quitDialog_ = nullptr;
  bool nextEnabled_ = false;
  bool praiseBusy_ = false;
  SoundId lastPraise_ = 0;
};

}  // namespace daycare
