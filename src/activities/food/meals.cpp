/*
 * Brings a dish to the girl's table, lets it be dragged to her mouth and takes it away again. A
 * meal offers its drag through offerMouthful once it has slid in, and the drop starts the chewing,
 * dirties her mouth and leads in the end to finish. The porridge goes round this loop four times,
 * with BiteCount setting the size and place of the food and the moment to stop, while the sandwich
 * goes through it once. finish reports through the table's onEaten and then removes the meal.
 */
#include "activities/food/meals.h"

namespace daycare {
namespace {

constexpr Look kOnTheTable{.globalZ = 1};

constexpr Point kBowlHome{313, 352};
// The spoon's pictures are cut close around it, their middle 18 units below the point it is drawn about. In
// the bowl it stands that much lower; in the hand it is held by that point, towards the end of its handle.
constexpr Point kSpoonInBowl{189, 118};
constexpr Point kEmptyBowlSpoon{135, 107};
constexpr Point kSpoonGrip{0.9, 75.0 / 114};
constexpr Point kSpoonTip{-120, -20};
// Four of these add up to 252, so countBite sets the full 255 itself after the last spoonful.
constexpr int kDirtPerSpoonful = 63;
// Where the porridge sinks to in the bowl as each spoonful is taken out.
constexpr std::array<Point, 4> kFoodLevels{{{118, 88}, {120, 84}, {123, 76}, {123, 58}}};

constexpr Point kPlateHome{318, 323};
constexpr Point kSandwichHome{314, 350};

}  // namespace

// The caller's onPickUp is kept and runs once the mouth is open, but its onLetGo, arrowAt and
// staysArmed are overwritten. Chewing that is still running is stopped first, or its next frame
// would replace the open mouth. As the item stays armed, each meal has to withdraw it when the
// food is gone.
void Meal::offerMouthful(Drag drag) const {
  drag.arrowAt = Point{309, 615};
  drag.staysArmed = true;
  drag.hidesPanel = false;
  drag.toolReturn.lock = 0.8;
  drag.onPickUp = [this, take = drag.onPickUp] {
    lips().stopActions();
    lips().setPicture(forGirl("BabyLips_Louge_Smily_%d.png"));
    if (take) take();
  };
  drag.onLetGo = [this] { closeMouth(); };
  scene().drag().offer(std::move(drag));
}

void Meal::closeMouth() const { lips().setPicture(scene().girl().parts().normalLips); }

Action Meal::chewOnce(double secondsEach) const {
  const FigureParts& girl = scene().girl().parts();
  return animate(secondsEach, {girl.smilingLips, girl.normalLips});
}

void Meal::finish() {
  audio().stopAllEffects();
  scene().reward({310, 500});
  scene().girl().celebrate();
  // The sequence runs on the meal itself, so removeSelf must stay last.
  run(delay(0.3), table_.onEaten, removeSelf());
}

PorridgeMeal::PorridgeMeal(Table table)
    : Meal(std::move(table)),
      bowl_(addSprite("ShopMakingPenalTool_7.png", kBowlHome + EntryOffset::kFarRight,
                      {.globalZ = 1, .scale = 0.8})),
      food_(bowl_.addSprite("ShopMakingPenalTool_7_2.png", bowl_.centre(), kOnTheTable)),
      spoonInBowl_(bowl_.addSprite("MakingFoodSpoon_1.png", kSpoonInBowl, kOnTheTable)),
      heldSpoon_(addSprite("MakingFoodSpoon_1.png", OffscreenPoint, {.globalZ = 1, .anchor = kSpoonGrip})) {
  bowl_.addSprite("ShopMakingPenalTool_7_1.png", bowl_.centre(), kOnTheTable);
  bowl_.run(slideIn(0.5, kBowlHome), [this] {
    spoonInBowl_.run(hopInPlace(kSpoonInBowl));
    offerSpoon();
  });
}

void PorridgeMeal::offerSpoon() {
  offerMouthful({.item = spoonInBowl_,
                 .tag = kArmedAgain,
                 .standIn = &heldSpoon_,
                 .tip = kSpoonTip,
                 .dropLock = 2.6,
                 .onPickUp = [this] { takeSpoonful(); },
                 .onMove = [this](const Touch&) { scene().probe().setScale(0.2); },
                 .onDrop = [this] { feedSpoonful(); },
                 .onReturned = [this] { putSpoonfulBack(); }});
}

// BiteCount still counts only the spoonfuls already eaten, so it is 0 to 3 here and a valid index
// into kFoodLevels. The food's place is saved before it is moved, for a spoonful that comes back
// uneaten.
void PorridgeMeal::takeSpoonful() {
  heldSpoon_.setPicture("MakingFoodSpoon_2.png");
  heldSpoon_.setRotation(0);
  foodRest_ = food_.position();
  food_.setScale(food_.scaleX() - 0.15);
  food_.setPosition(kFoodLevels[BiteCount]);
}

void PorridgeMeal::putSpoonfulBack() {
  food_.setScale(1 - 0.15 * BiteCount);
  food_.setPosition(foodRest_);
}

void PorridgeMeal::feedSpoonful() {
  const auto swallow = [this] {
    heldSpoon_.setPicture("MakingFoodSpoon_1.png");
    lips().run(repeat(3, chewOnce(0.4)));
    playSound("dog_eat.mp3");
  };
  // The probe marks the spoon's tip, so the tip's offset is taken off again: a probe at {400, 600}
  // puts the spoon at {520, 620}.
  heldSpoon_.setPosition(scene().probe().position() - kSpoonTip);
  heldSpoon_.run(moveTo(0.2, {436, 614}), rotateTo(0.2, 10), swallow, moveTo(0.2, scene().drag().home()),
                 place(OffscreenPoint), [this] { countBite(); });
}

void PorridgeMeal::countBite() {
  ++BiteCount;
  mouthDirt().setOpacity(mouthDirt().opacity() + kDirtPerSpoonful);
  food_.setScale(1 - 0.2 * BiteCount);
  spoonInBowl_.show();
  if (BiteCount < std::ssize(kFoodLevels)) return;

  mouthDirt().setOpacity(255);
  scene().gestures().withdraw(spoonInBowl_);
  // A hop that is still running would pull the spoon away from its new place.
  spoonInBowl_.stopActions();
  spoonInBowl_.setPosition(kEmptyBowlSpoon);
  bowl_.run(moveTo(0.5, kBowlHome + EntryOffset::kFarRight), [this] { finish(); });
}

SandwichMeal::SandwichMeal(Table table)
    : Meal(std::move(table)),
      plate_(addSprite("ThinkPopupItem_0.png", kPlateHome + EntryOffset::kFarRight, kOnTheTable)),
      sandwich_(addSprite("ThinkPopupItem_2.png", kSandwichHome + EntryOffset::kFarRight, kOnTheTable)) {
  sandwich_.run(moveTo(0.5, kSandwichHome));
  plate_.run(slideIn(0.5, kPlateHome), [this] { offerSandwich(); });
}

void SandwichMeal::offerSandwich() {
  const auto hop = [this] { sandwich_.run(place(kSandwichHome), hopInPlace(kSandwichHome)); };
  hop();
  offerMouthful({.item = sandwich_,
                 .returnsToTouch = true,
                 .dropLock = 3.5,
                 .onDrop =
                     [this] {
                       sandwich_.run(moveTo(0.3, {309, 580}), [this] { eat(); });
                     },
                 .onReturned = hop});
}

void SandwichMeal::eat() {
  const auto dropCrumbs = [this] {
    for (ParticleSystem* crumbs : crumbs()) crumbs->restart();
  };
  sandwich_.run(scaleTo(0.5, 0));
  playSound("dog_eat.mp3");
  lips().run(repeat(4, chewOnce(0.3)));
  mouthDirt().run(fadeTo(2, 255));
  // Four rounds of 0.6 seconds end at 2.4, just before the step at 2.5 that stops the crumbs and
  // closes the mouth. Changing one of these times means changing the others.
  run(repeat(4, dropCrumbs, delay(0.6)));
  run(delay(2.5), [this] {
    for (ParticleSystem* crumbs : crumbs()) crumbs->stop();
    plate_.run(moveTo(0.3, Point{308, 290} + EntryOffset::kFarRight));
    scene().gestures().withdraw(sandwich_);
    closeMouth();
    finish();
  });
}

}  // namespace daycare
