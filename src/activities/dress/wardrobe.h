#pragma once

#include <vector>

#include "kit/category_panel.h"
#include "kit/figure/baby_figure.h"

namespace daycare {

// Six categories of things to wear, and the layers on the girl that show them.
class Wardrobe {
 public:
  Wardrobe(ActivityScene& scene, const BabyFigure& girl, Callback onDone);

  void open() { panel_.slideIn(); }

 private:
  // What the girl wears of one category.
  struct WearLayer {
    Sprite& sprite;
    Point landing;  // of the copy that flies from the list
    ParticleSystem& sparkles;
    ParticleSystem* otherSideSparkles;  // for what comes in pairs
  };

  void addWearLayer(Sprite& sprite, Point landing, Point sparkles, std::optional<Point> otherSide = {});
  WearLayer& layer(int category) { return layers_.at(category - 1); }
  void sendFlying(const CategoryPanel::Choice& choice);
  void putOn(int category, int item);
  void fitSleeves(int dress);

  ActivityScene& scene_;
  CategoryPanel panel_;
  std::vector<WearLayer> layers_;
  Sprite& diaper_;
  Sprite& overArms_;
  Sprite& rightShoe_;
};

}  // namespace daycare
