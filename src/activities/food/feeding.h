#pragma once

#include "kit/dish_wishes.h"
#include "kit/figure/dirty_mouth.h"
#include "kit/figure/figure_scene.h"
#include "kit/think_bubble.h"

namespace daycare {

// Feeding: a bib, a wish, the cooking of that dish, the meal, the towel; and then the next wish, without end.
class MakingFoodView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<MakingFoodView>(); }
  // The feeding as it stands while that dish is being cooked: her bib is on and her wish made.
  static SceneFactory waitingFor(Dish dish);
  MakingFoodView();

 private:
  BabyFigure& seatGirl();

  void offerBib();
  void tieBib();
  void SetThinkItem();
  void showWish();
  void startCooking();
  void awaitDish();
  void EtingEffect();
  void bringTowel();
  void offerTowel();
  void completeMeal();

  BabyFigure& girl_;
  Sprite& wornBib_;
  DirtyMouth mouth_{*this, girl_};
  ThinkBubble& bubble_;
  Sprite& wishedDish_;
  Sprite& looseBib_;
  Sprite& towel_;
  std::array<ParticleSystem*, 3> crumbs_;
  Dish WantedDish = kPorridge;
};

}  // namespace daycare
