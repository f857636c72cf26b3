#pragma once

#include "activities/care/bedside_radio.h"
#include "activities/care/lamp_rope.h"
#include "kit/figure/figure_scene.h"
#include "kit/timer_clock.h"

namespace daycare {

// Bedtime: the bed is made, she is tucked in and sleeps through the night; in the morning all is undone.
class SleepingVIew : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<SleepingVIew>(); }
  SleepingVIew();

 private:
  // The global z of a carried thing: in the hand, and once it has flown back.
  struct Lift {
    int held;
    int returned;
  };
  static constexpr Lift kLowLift{1, 0};
  static constexpr Lift kCoverLift{5, 1};
  static constexpr Lift kPacifierLift{5, 0};

  // The evening.
  void offerLightOn();
  void offerBedding(Sprite& tool, Sprite& onBed, Callback hint, Point arrowAt, Callback next);
  void offerBlanket();
  void offerPillow();
  void carryGirlIn();
  void layGirlDown();
  void offerNightDress();
  void putOnNightDress();
  void offerCover();
  void offerPacifier();
  void offerLightOff();
  // The night.
  void fallAsleep();
  void OpenClock();
  // The morning.
  void offerPacifierOut();
  void offerCoverOff();
  void offerWayOutOfBed();

  void fadeDarknessTo(double seconds, int opacity);
  void offerDrag(Drag item, Node& carried, Lift lift);
  Callback hintSlide(Point from, Point to);
  Action cheerAt(Point at);
  Action rewardAt(Point at);

  // The room, back to front.
  Sprite& bedGlow_;
  Sprite& bed_;
  Sprite& bedBlanket_;
  Sprite& bedPillow_;
  Sprite& bedFront_;
  BedsideRadio& radio_;
  Sprite& carryingHand_;
  BabyFigure& girl_;
  Sprite& bedCover_;
  Sprite& bedFrontOverGirl_;
  Sprite& lamp_;
  Sprite& lampLight_;
  LampRope& rope_;
  Sprite& darkness_;
  Sprite& nightLights_;
  // What she wears.
  Sprite& nightDress_;
  Sprite& dayBottom_;
  Sprite& dayTop_;
  Sprite& mouthPacifier_;
  // What the child is handed.
  Sprite& blanketTool_;
  Sprite& pillowTool_;
  Sprite& dressThumb_;
  Sprite& coverTool_;
  Sprite& tray_;
  Sprite& trayPacifier_;

  ParticleSystem& snores_;
  TimerClock clock_{*this};
  bool IsFirstLightOn = true;
};

}  // namespace daycare
