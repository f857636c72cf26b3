#pragma once

#include "activities/dress/skin_care.h"
#include "activities/dress/wardrobe.h"
#include "kit/figure/figure_scene.h"
#include "kit/step_sequencer.h"
#include "kit/timer_clock.h"

namespace daycare {

// Dressing up: cream for her itchy spots, powder for her sore ones, a wait after each, then the wardrobe.
class DressupView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<DressupView>(); }
  DressupView();

 private:
  BabyFigure& furnishRoom();
  void OpenClock();
  void finish();

  BabyFigure& girl_;
  Wardrobe wardrobe_;
  SkinCare skinCare_;
  TimerClock clock_{*this};
  StepSequencer CareStep;
};

}  // namespace daycare
