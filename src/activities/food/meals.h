#pragma once

#include "kit/figure/figure_scene.h"

namespace daycare {

// A dish on the girl's table. It comes in, is fed to her, leaves her mouth dirty and takes itself away.
class Meal : public Node {
 public:
  struct Table {
    FigureScene& scene;
    Sprite& mouthDirt;
    // The crumbs that fall from her mouth while she chews a sandwich.
    std::array<ParticleSystem*, 2> crumbs;
    Callback onEaten;
  };

 protected:
  explicit Meal(Table table) : table_(std::move(table)) {}

  FigureScene& scene() const { return table_.scene; }
  Sprite& mouthDirt() const { return table_.mouthDirt; }
  const std::array<ParticleSystem*, 2>& crumbs() const { return table_.crumbs; }
  Sprite& lips() const { return *scene().girl().parts().lips; }
  // Offers a drag that leads to her mouth, which is open while the food is on its way. The item stays armed.
  void offerMouthful(Drag drag) const;
  void closeMouth() const;
  Action chewOnce(double secondsEach) const;
  void finish();

 private:
  Table table_;
};

// Four spoonfuls from the bowl.
class PorridgeMeal : public Meal {
 public:
  explicit PorridgeMeal(Table table);

 private:
  void offerSpoon();
  void takeSpoonful();
  void putSpoonfulBack();
  void feedSpoonful();
  void countBite();

  Sprite& bowl_;
  Sprite& food_;
  Sprite& spoonInBowl_;
  Sprite& heldSpoon_;
  Point foodRest_;
  int BiteCount = 0;
};

// The whole sandwich in one bite.
class SandwichMeal : public Meal {
 public:
  explicit SandwichMeal(Table table);

 private:
  void offerSandwich();
  void eat();

  Sprite& plate_;
  Sprite& sandwich_;
};

}  // namespace daycare
