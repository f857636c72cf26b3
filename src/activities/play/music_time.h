#pragma once

#include <vector>

#include "activities/play/instrument_panel.h"
#include "kit/figure/figure_scene.h"

namespace daycare {

// Music time: the child picks a piano, a drum kit, a xylophone or a saxophone and plays for the girl. It is
// complete when she has played all four and put the last away.
class MusicalView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<MusicalView>(); }
  MusicalView();

  void covered() override { holdTune(true); }
  void uncovered() override { holdTune(false); }

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;

 private:
  template <class Instrument>
  void addInstrument(Point thumbnailAt);

  void offerThumbnail(Sprite& thumbnail, InstrumentPanel& instrument);
  void open(Sprite& thumbnail, InstrumentPanel& instrument);
  void offerInstrument(InstrumentPanel& instrument);
  void close();
  void backAtThumbnails();
  void delightGirl();
  void holdTune(bool held);

  Layer& thumbnails_;
  ParticleSystem& stars_;
  Node& ReactionGate;  // shut while it runs a delay
  std::vector<InstrumentPanel*> instruments_;
  InstrumentPanel* OpenPanel = nullptr;  // from the tap on its thumbnail until the thumbnails are back
  Point lastTouch_;
  bool MusicDone = false;
};

}  // namespace daycare
