#include "activities/food/cooking_sub_scene.h"

namespace daycare {

CookingSubScene::CookingSubScene(Dish dish, std::vector<Callback> steps)
    : ActivityScene({.backdrop = "ShopViewBG.png", .burstGlobalZ = 2}),
      dish_(dish),
      CookingStep(withHandBack(std::move(steps))) {
  lockNode().run(delay(1), [this] { CookingStep.ToolEffect(); });
}

std::vector<Callback> CookingSubScene::withHandBack(std::vector<Callback> steps) {
  steps.emplace_back([this] { handBack(); });
  return steps;
}

Action CookingSubScene::nextStep() {
  return [this] { CookingStep.next(); };
}

void CookingSubScene::handBack() {
  // The child may have asked for the picker or the list in this very tick; a pop would take that away
  // instead.
  if (director().changingScene()) return run(delay(kTickSeconds), [this] { handBack(); });
  wishes().Think.markUsed(dish_);
  wishes().EtingDone = true;
  director().popScene();
}

}  // namespace daycare
