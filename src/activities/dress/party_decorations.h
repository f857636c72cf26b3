#pragma once

#include <array>

#include "kit/category_panel.h"

namespace daycare {

// The birthday's first stage: a table, a garland and balloons, each chosen from seven.
class PartyDecorations {
 public:
  PartyDecorations(ActivityScene& scene, Callback onDone);

 private:
  enum Category { kTable = 1, kGarland, kBalloons };

  struct Decoration {
    Sprite& sprite;
    ParticleSystem& particles;
  };

  Decoration addDecoration(Category category, Layer& layer, Point at, Point particlesAt);
  Decoration& decoration(int category) { return decorations_[category - 1]; }
  void hintFirstCategory();
  void sendFlying(const CategoryPanel::Choice& choice);
  void putUp(const CategoryPanel::Choice& choice);

  ActivityScene& scene_;
  std::array<Decoration, 3> decorations_;
  CategoryPanel panel_;
};

}  // namespace daycare
