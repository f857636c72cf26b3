#pragma once

#include <vector>

#include "kit/activity_scene.h"
#include "kit/dish_wishes.h"
#include "kit/step_sequencer.h"

namespace daycare {

// A scene that is pushed over the feeding to make one dish. After its last step it hands the dish back.
class CookingSubScene : public ActivityScene {
 protected:
  CookingSubScene(Dish dish, std::vector<Callback> steps);

  Action nextStep();

 private:
  std::vector<Callback> withHandBack(std::vector<Callback> steps);
  void handBack();

  Dish dish_;
  StepSequencer CookingStep;
};

}  // namespace daycare
