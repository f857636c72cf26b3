#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "activities/play/floating_note.h"
#include "activities/play/keys.h"
#include "activities/play/tune_timer.h"

namespace daycare {

// One instrument of music time, on a layer that waits below the screen: its keys, its tune buttons and the
// notes that they send up.
class InstrumentPanel : public Layer {
 public:
  static constexpr double kCloseButtonScale = 0.6;

  struct Stage {
    ActivityScene& scene;
    const Point& lastTouch;  // in the design area
    Callback onNote;
  };

  Sprite& closeButton() const { return *closeButton_; }
  bool played() const { return played_; }

  void preloadNotes();
  virtual void opened() {}
  virtual void closed() {}

  virtual void fingerDown(const Touch& touch);
  virtual void fingerMoved(const Touch& touch);
  virtual void fingerGone();

  // Ends the tune and puts every key and button to rest.
  void StopSoundEffects();
  void holdTune(bool held) { timer_.hold(held); }

 protected:
  struct Tune {
    Point button;
    int file;  // of "KeyMusic%d.mp3"
    double seconds;
  };

  // A finger can slide over an instrument that says how often a slide sends up notes.
  InstrumentPanel(Stage stage, std::optional<double> secondsBetweenSlideBursts);

  // The first row is the one that plays along with a tune; a later one lies on top of it.
  void addKeys(Node& parent, Keys::Kind kind, std::vector<Keys::Place> places);
  void addTunes(Node& parent, const std::string& picture, std::vector<Tune> tunes);
  void addCloseButton(Node& parent, Point at);

  // One note of any colour from the finger, unless the instrument has more to show.
  virtual void NoteBurst();
  void releaseInKeyColour(const FloatingNote& note) const;
  FloatingNote noteAtFinger(double endScale) const;

 private:
  void pressKey(Keys& keys, int number);
  void startTune(int number);
  void SoundEffect();
  void SoundParticalEffect();

  Stage stage_;
  std::optional<double> slideBurstGap_;
  std::deque<Keys> rows_;
  std::vector<Tune> tunes_;
  std::vector<Sprite*> tuneButtons_;
  Sprite* closeButton_ = nullptr;
  TuneTimer& timer_ = add<TuneTimer>();
  std::optional<Slide> slide_;
  int TuneNumber = 0;  // the tune started last; 0 once a key has been tapped
  int LastKey = 0;
  bool played_ = false;
};

}  // namespace daycare
