#pragma once

#include "kit/activity_progress_bar.h"
#include "kit/figure/figure_scene.h"
#include "kit/rubbing.h"
#include "kit/timer_clock.h"

namespace daycare {

// Potty training: onto the chair, a tummy rub, a wait, the old diaper into the bin, the chair wiped, a new
// diaper.
class PottyView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<PottyView>(); }
  PottyView();

 private:
  Sprite& furnishRoom();

  void offerCarryToChair();
  void offerCarry(ActiveTag tag, Point from, Point arrowAt, Callback onDrop);
  void seatGirl();
  void startTummyRub();
  void hintTummyRub();
  void rubTummy(const Touch& touch);
  void waitOnThePotty();
  void offerDirtyDiaper();
  void binDiaper();
  void offerCarryOffChair();
  void standGirlAside();
  void offerTowel();
  void wipeChair();
  void offerDiaperPack();
  void DyperPopupCreate();
  void offerNewDiaper();
  void putOnNewDiaper();

  Sprite& chairDirt_;
  BabyFigure& girl_;
  Sprite& underpants_;
  Sprite& wornDiaper_;
  Sprite& dirtyDiaper_;
  Sprite& bin_;
  Sprite& diaperInBin_;
  Sprite& carriedDiaper_;
  Sprite& towel_;
  Sprite& pack_;
  ActivityProgressBar& bar_;
  TimerClock clock_{*this};
  OpacityTimer tummySound_{"ShooShound.mp3", 3.58};
  OpacityTimer towelSound_{"towel rub.mp3", 1.28};
};

}  // namespace daycare
