#pragma once

#include <optional>
#include <vector>

#include "activities/play/keys.h"
#include "activities/play/tune_timer.h"

namespace daycare {

// The mini piano: a toy with five keys and five tunes, whose eyes join in. Four keys and four tunes bring out
// the done button.
class PianoView : public ActivityScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<PianoView>(); }
  PianoView();

  void covered() override { timer_.hold(true); }
  void uncovered() override { timer_.hold(false); }

 protected:
  void onTouchesEnded(const Touch& touch) override;

 private:
  Keys addKeys();
  void addFront();
  void showEyes(bool singing);

  void fingerDown(const Touch& touch);
  void fingerMoved(const Touch& touch);
  void fingerGone();
  void pressKey(int number);
  void startTune(int number);

  void SoundEffect();
  void StopSoundEffects();
  void SoundParticalEffect();
  void HintEffect();
  void ChackViewComplate();
  void pressDone();
  void retireButtons();

  Sprite& back_;
  Keys keys_;
  std::vector<Sprite*> tuneButtons_;
  std::vector<Sprite*> eyes_;
  TuneTimer& timer_;
  Sprite& doneButton_;
  std::optional<Slide> slide_;  // while the finger that pressed a key is down
  int CurrentTune = 0;          // 0 once a key has been tapped
  int NoteColour = 0;           // the key whose colour the notes take
  bool finished_ = false;
};

}  // namespace daycare
