/*
 * Leads the girl through her meals: bib, wish, cooking, eating, towel, and then the next wish.
 * Each step starts the following one from a callback, and the bib is tied only once. Cooking takes
 * place in a scene pushed on top of this one, and the two talk through wishes(): EtingDone is
 * cleared before the push, set by the cooking scene before it pops, and polled here. WantedDish
 * decides both which cooking scene opens and which meal is served.
 */
#include "activities/food/feeding.h"

#include "activities/food/meals.h"
#include "activities/food/sandwich_making.h"
#include "activities/food/stove_cooking.h"

namespace daycare {
namespace {

constexpr Point kBibHome{472, 245};
constexpr Point kTowelHome{513, 300};
constexpr Point kChest{310, 500};
// The dish pictures are cut close around the food, whose middle lies a little right of and above the
// bubble's.
constexpr Point kDishInBubble{4, 9};
constexpr Look kCrumbs{.z = 30, .scale = 0.5};

}  // namespace

// The worn bib is put on girl_, and the dish is added to bubble_ and placed from its centre, so
// girl_ and bubble_ have to be declared before them.
MakingFoodView::MakingFoodView()
    : FigureScene({.backdrop = "MakingFoodViewBg.png", .burstGlobalZ = 1}),
      girl_(seatGirl()),
      wornBib_(girl_.wear(kUnderForearms, "FoodViewBib_1.png", {196, 195}, {.hidden = true})),
      bubble_(figureLayer().add<ThinkBubble>(*this, Point{586, 697}, /*flipped=*/true)),
      wishedDish_(bubble_.addSprite({}, bubble_.centre() + kDishInBubble)),
      looseBib_(uiLayer().addSprite("FoodViewBib.png", kBibHome + EntryOffset::kRight, {.globalZ = 1})),
      towel_(uiLayer().addSprite("FoodViewTowel.png", kTowelHome + EntryOffset::kRight, {.globalZ = 1})),
      crumbs_{&uiLayer().addParticles("LeafCutPartical.plist", {283, 595}, kCrumbs),
              &uiLayer().addParticles("LeafCutPartical.plist", {380, 554}, kCrumbs),
              &uiLayer().addParticles("LeafCutPartical.plist", {335, 595}, kCrumbs)} {
  // The crumbs start out running; a sandwich later starts the first and the last again.
  for (ParticleSystem* crumbs : crumbs_) crumbs->restart();
  girl_.parts().hair->setZ(0);  // back in front of the dirt
  // Cleared here so that a dish handed back in an earlier visit is not taken for a new one.
  wishes().EtingDone = false;
  SetThinkItem();

  girl_.startBabbling();
  CharcterAnimation();
  looseBib_.run(slideIn(1, kBibHome), [this] { offerBib(); });
}

SceneFactory MakingFoodView::waitingFor(Dish dish) {
  return [dish] {
    auto scene = std::make_unique<MakingFoodView>();
    // The constructor has already sent the loose bib on its way. Stopping it keeps offerBib() from
    // running, and the bib is shown as tied instead.
    scene->looseBib_.stopActions();
    scene->wornBib_.show();
    // This replaces the dish that the constructor drew at random or otherwise through
    // SetThinkItem().
    scene->WantedDish = dish;
    scene->awaitDish();
    return scene;
  };
}

BabyFigure& MakingFoodView::seatGirl() {
  // The chair, the girl and the front of the chair are added in this order so that she sits
  // between the two pictures.
  figureLayer().addSprite("MakingFoodChair.png", {317, 468});
  BabyFigure& girl = addGirl({.at = {309, 443}, .hair = Hair::kCommon, .repertoire = Repertoire::calm()});
  girl.wearOwnDress();
  figureLayer().addSprite("MakingFoodChair_Front.png", {311, 343});
  return girl;
}

void MakingFoodView::offerBib() {
  // Used at the start and again after a failed drop: picking the bib up changes its picture, so
  // the return has to change it back and repeat the hint.
  const auto layOut = [this] {
    looseBib_.setPicture("FoodViewBib.png");
    hand().slide({432, 205}, {280, 475}, 1.5, 60, 60);
  };
  layOut();
  drag().offer({.item = looseBib_,
                .arrowAt = Point{308, 548},
                .onPickUp = [this] { looseBib_.setPicture("FoodViewBib_1.png"); },
                .onDrop = [this] { tieBib(); },
                .onReturned = layOut});
}

void MakingFoodView::tieBib() {
  const auto cheer = [this] {
    reward(kChest);
    girl_.celebrate();
  };
  looseBib_.setPosition(OffscreenPoint);
  wornBib_.run(appear(), squeeze(0.1, 1.1), cheer, delay(0.5), [this] { showWish(); });
}

void MakingFoodView::SetThinkItem() {
  // The draw does not use the dish up. The cooking scene marks it as used when it hands it back,
  // which is before completeMeal() draws again.
  WantedDish = static_cast<Dish>(wishes().Think.draw());
  wishedDish_.setPicture(numbered("FoodMakingThinking_Popup_%d.png", WantedDish));
}

void MakingFoodView::showWish() {
  bubble_.open({.picture = wishedDish_,
                .hintAt = {537, 871},
                .onTapped =
                    [this] {
                      panel().stopCompletionParticles();
                      panel().CloseSettingPanel();
                    },
                .start = [this] { startCooking(); }});
}

void MakingFoodView::startCooking() {
  // Just after the tap the child may have turned to the quit dialog or another scene: that is settled first.
  if (app().state.IsQuitBool || director().changingScene()) {
    // Asks again a tick later, as often as needed. Nothing has been changed yet, so waiting leaves
    // no half-started cooking behind.
    return run(delay(kTickSeconds), [this] { startCooking(); });
  }
  // The flag has to be cleared before the cooking scene opens, since that scene sets it to report
  // the dish.
  awaitDish();
  // Every dish other than porridge is made in the sandwich scene, and EtingEffect() makes the same
  // split for the meal.
  director().pushScene(WantedDish == kPorridge ? ShupView::createScene : SendwichMakingView::createScene);
}

void MakingFoodView::awaitDish() {
  wishes().EtingDone = false;
  schedule("EtingEffect", 0.1, 1, [this] { EtingEffect(); });
}

// Looks whether the dish has come back. This scene stands still while it is being cooked.
void MakingFoodView::EtingEffect() {
  if (!wishes().EtingDone) return;
  // EtingDone stays true until bringTowel(), so another look during the meal would serve a second
  // one.
  unschedule("EtingEffect");
  director().pictures().purge();
  // The same dirt serves every meal, so its tag is set back before the next one begins.
  mouth_.dirt().setTag(kIdle);

  const Meal::Table table{
      .scene = *this, .mouthDirt = mouth_.dirt(), .crumbs = {crumbs_[0], crumbs_[2]}, .onEaten = [this] {
        bringTowel();
      }};
  if (WantedDish == kPorridge) {
    figureLayer().add<PorridgeMeal>(table);
  } else {
    figureLayer().add<SandwichMeal>(table);
  }
}

void MakingFoodView::bringTowel() {
  wishes().EtingDone = false;
  towel_.run(slideIn(1, kTowelHome), [this] { offerTowel(); });
}

void MakingFoodView::offerTowel() {
  const auto hint = [this] { hand().slide({487, 264}, {286, 579}, 1.5, 60, 60); };
  mouth_.offerTowel({.towel = towel_,
                     .home = kTowelHome,
                     .away = kTowelHome + EntryOffset::kFarRight,
                     .hint = hint,
                     .onClean = [this] { completeMeal(); }});
}

// Closes the circle: the new wish is drawn at once but shown a second later, while
// CompletionCall() does not wait for it.
void MakingFoodView::completeMeal() {
  SetThinkItem();
  lockNode().run(delay(1), [this] { showWish(); });
  CompletionCall();
}

}  // namespace daycare
