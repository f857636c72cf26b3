/*
 * Checks the feeding scene and the two kitchens it sends the child to, from the wish to the last
 * wipe. Cook fixes which dish is wished for, and playTo runs the normal play-through up to a given
 * item, after which the test touches things by itself. Wishes, director and app are reached
 * through global functions, so a test looks at them directly beside the child's screen, sounds and
 * scenes. Times and numbers of moves are checked closely, because progress must survive a tool
 * that is let go.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "kit/dish_wishes.h"
#include "support/play_through.h"
#include "support/random_touches.h"

namespace daycare {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Point kWish{537, 871};
constexpr Point kMouth{309, 590};
// A place where a dropped tool achieves nothing.
constexpr Point kNowhere{620, 60};

// A child in the kitchen, whose girl will ask for the given dish.
class Cook : public Child {
 public:
  explicit Cook(Dish dish, std::uint64_t seed = 1) : Child({.seed = seed, .start = "MakingFoodView"}) {
    // With the other dish marked as used, just the given one is left to wish for. The scene is
    // replaced after that, so that it opens with the wishes in this state.
    wishes().Think.markUsed(dish == kPorridge ? kSandwich : kPorridge);
    director().replaceScene(app().activities[2]);
    tick();
  }

  bool playTo(const std::string& file, int tag = kArmed) {
    return playUntil(*this, [&] { return armed(file, tag) && mayTouch(); });
  }
  Point placeOf(const std::string& file) const { return middle(sees(file).value()); }
  double scaleOf(const std::string& file) const { return sees(file).value().node->scaleX(); }
  // A sprite that is gone counts as fully transparent.
  int opacityOf(const std::string& file) const { return sees(file) ? sees(file)->opacity : 0; }
  // Alternates between two places one unit apart, so the finger really moves each time but stays
  // on the spot.
  void jiggle(Point at, int moves) {
    for (int i = 0; i < moves; ++i) move(at + Point{i % 2, 0});
  }
  // Drops the item far from its goal and gives it time to return to its place.
  void letGoOf(const std::string& file) {
    down(placeOf(file));
    move(kNowhere);
    up();
    wait(0.85);
  }
};

std::vector<std::string> cookingScenes(const Child& child) {
  std::vector<std::string> scenes = child.texts(Trace::Kind::kScene);
  // Other scenes must go first, since unique joins only neighbours: ShupView, the picker, ShupView
  // becomes two equal names and then one.
  std::erase_if(scenes, [](const auto& name) { return name != "ShupView" && name != "SendwichMakingView"; });
  scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());  // back from the picker
  return scenes;
}

TEST(Feeding, BothDishesComeInARowWhicheverIsFirstAlsoAfterRandomTouches) {
  std::set<std::string> firstWishes;
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    // Adding 0U makes the seed unsigned, as the braces do not allow a conversion from int that
    // could lose the sign.
    Child child({.window = kScreens[seed % 3], .seed = 0U + seed, .start = "MakingFoodView"});
    RandomTouches touches(child, seed);
    const auto meals = [&] { return child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"); };
    for (int meal = 1; meal <= 2; ++meal) {
      // Seed 1 plays undisturbed, while seed 8 makes 70 random gestures before each meal.
      for (int gestures = 0; gestures < (seed - 1) * 10; ++gestures) touches.act();
      child.up();
      // The random touches may have finished the meal already, and then it must not be played
      // again.
      ASSERT_TRUE(meals() >= meal || playToTheEnd(child)) << child.currentStep();
    }
    const std::vector<std::string> cooked = cookingScenes(child);
    // The same dish cooked twice running would have been joined into one entry.
    ASSERT_GE(cooked.size(), 2U) << "the same dish twice";
    firstWishes.insert(cooked[0]);
    EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
  }
  EXPECT_EQ(firstWishes.size(), 2U);
}

TEST(Feeding, TheDishArrivesOneAndAHalfSecondsAfterTheCookingAndTouchesWaitLonger) {
  Cook child(kSandwich);
  ASSERT_TRUE(playUntil(child, [&] { return wishes().EtingDone; }));
  // The moment at which the kitchen reports the food as done; both times below count from here.
  const double back = child.time();
  ASSERT_TRUE(child.waitUntil([&] { return child.armed("ThinkPopupItem_2.png").has_value(); }, 2));
  EXPECT_NEAR(child.time() - back, 1.5, 0.04);
  ASSERT_TRUE(child.waitUntil([&] { return child.mayTouch(); }, 2));
  EXPECT_NEAR(child.time() - back, 2.8, 0.04);
}

TEST(Feeding, FourSpoonfulsEmptyTheBowlAndAMissedOneGoesBack) {
  const std::string spoon = "MakingFoodSpoon_1.png";
  const std::string food = "ShopMakingPenalTool_7_2.png";
  Cook child(kPorridge);
  ASSERT_TRUE(child.playTo(spoon, kArmedAgain));
  std::vector<int> dirt;
  for (int bites = 0; bites < 4; ++bites) {
    child.letGoOf(spoon);
    // The spoon was just let go on the way, so the bowl must be as full as the earlier bites left
    // it: 1, 0.85, 0.7 and 0.55.
    EXPECT_NEAR(child.scaleOf(food), 1 - 0.15 * bites, 0.001);
    child.carryToArrow(child.placeOf(spoon), {-120, -20});
    child.wait(2.7);
    dirt.push_back(child.opacityOf("EatingViewMouthDurt.png"));
  }
  // Each bite adds 63 to the dirt, and the fourth makes it fully opaque.
  EXPECT_THAT(dirt, ElementsAre(63, 126, 189, 255));
  EXPECT_FALSE(child.sees(food));
  EXPECT_TRUE(child.armed("FoodViewTowel.png"));
}

TEST(Feeding, WipingTakes126MovesHoweverOftenTheTowelIsLetGo) {
  Cook child(kSandwich);
  ASSERT_TRUE(child.playTo("FoodViewTowel.png"));
  child.down({513, 300});
  child.jiggle(kMouth, 100);
  child.up();
  child.wait(0.75);
  child.down({513, 300});
  child.jiggle(kMouth, 25);
  // Each move takes 2 off the dirt, before and after the towel was let go: 255 - 125 * 2 = 5.
  EXPECT_EQ(child.opacityOf("EatingViewMouthDurt.png"), 5);
  // The last stretch ended at the mouth itself, so this place is a new one; the 126th move removes
  // the rest.
  child.jiggle(kMouth + Point{5, 0}, 1);
  EXPECT_FALSE(child.sees("EatingViewMouthDurt.png"));
  EXPECT_TRUE(child.waitUntil([&] { return child.heard("ViewComplateSound.mp3"); }, 1.25));
}

// The three crumb systems at her mouth, by their place, and whether each is emitting.
std::map<float, bool> crumbsEmitting(const Child& child) {
  std::map<float, bool> crumbs;
  for (const auto& node : child.activity()->uiLayer().children()) {
    const auto* system = dynamic_cast<const ParticleSystem*>(node.get());
    // The crumbs have no name to go by and are told from other particles by their scale of one
    // half; the map sorts them from left to right.
    if (system != nullptr && system->scaleX() == 0.5F) crumbs[system->position().x] = system->emitting();
  }
  return crumbs;
}

TEST(Feeding, CrumbsRunAsTheSceneOpensAndTheOuterTwoFallWithEachChewOfTheSandwich) {
  Cook child(kSandwich);
  EXPECT_THAT(crumbsEmitting(child), ElementsAre(Pair(283, true), Pair(335, true), Pair(380, true)));
  ASSERT_TRUE(child.playTo("ThinkPopupItem_2.png"));
  EXPECT_THAT(crumbsEmitting(child), Each(Pair(_, false)));

  child.carryToArrow(child.placeOf("ThinkPopupItem_2.png"));
  std::map<float, int> starts;
  std::map<float, bool> before = crumbsEmitting(child);
  for (double waited = 0; waited < 3; waited += kTickSeconds) {
    child.wait(kTickSeconds);
    // Counts a start when a system emits now but did not a tick ago. Adding false still creates
    // the entry, which is why the system at 380 appears below with 0.
    for (const auto& [x, emitting] : crumbsEmitting(child)) starts[x] += emitting && !before[x];
    before = crumbsEmitting(child);
  }
  EXPECT_THAT(starts, ElementsAre(Pair(283, 4), Pair(335, 4), Pair(380, 0)));
  EXPECT_THAT(crumbsEmitting(child), Each(Pair(_, false)));
}

TEST(Feeding, CookingWaitsForAQuitDialogThatOpensRightAfterTheWish) {
  Cook child(kPorridge);
  ASSERT_TRUE(child.playTo("FoodMakingThinking_Popup_1.png"));
  child.tap(kWish);
  child.back();
  // Long enough for the kitchen to have opened if the dialog did not hold it back.
  child.wait(2);
  EXPECT_EQ(child.scene(), "MakingFoodView");
  ASSERT_TRUE(closeOverlay(child));
  EXPECT_EQ(child.scene(), "ShupView");
}

TEST(Cooking, AStirTakes251MovesAndTheStoveSoundsOnceUntilItIsOff) {
  const std::string spoon = "ShopMakingPenalTool_4.png";
  Cook child(kPorridge);
  ASSERT_TRUE(child.playTo(spoon));
  child.down(child.placeOf(spoon));
  child.jiggle({400, 650}, 100);
  child.up();
  child.wait(0.85);
  EXPECT_THAT(child.sound().loopingEffects(), ElementsAre("StoveOnSound.mp3"));
  // One step of opacity for each move: 255 - 100.
  EXPECT_EQ(child.opacityOf("ShopMakingViewFloure.png"), 155);

  child.down(child.placeOf(spoon));
  child.jiggle({400, 650}, 150);
  // The 100 moves before the spoon was let go still count, so 150 more make 250; the next move
  // completes the mixture.
  EXPECT_EQ(child.opacityOf("ShopMakingViewFlourMix_1.png"), 250);
  child.jiggle({405, 650}, 1);
  EXPECT_EQ(child.opacityOf("ShopMakingViewFlourMix_1.png"), 255);
  child.up();

  ASSERT_TRUE(child.playTo("ShopMakingViewStoveBtn_1.png", kArmedAgain));
  EXPECT_THAT(child.sound().loopingEffects(), ElementsAre("StoveOnSound.mp3"));
  ASSERT_TRUE(child.playTo("ShopMakingPenalTool_9.png"));
  // A ladle that misses must leave the pot as full as it was, and by now the stove is off.
  child.letGoOf("ShopMakingPenalTool_9.png");
  EXPECT_THAT(child.sound().loopingEffects(), IsEmpty());
  EXPECT_NEAR(child.scaleOf("ShopMakingViewFlourMix_3.png"), 1, 0.001);
}

TEST(Cooking, AFruitShowsItsShadowOnlyWhileHeldAndTheFourthEndsTheStep) {
  std::set<char> fruits;
  for (int seed = 1; seed <= 12; ++seed) {
    Cook child(kSandwich, seed);
    ASSERT_TRUE(child.playTo("SWVFrootPenalPart_*"));
    child.wait(0.6);
    // The character after the prefix of 18 is the number of the fruit.
    fruits.insert(child.sees("SWVFrootPenalPart_*")->file.at(18));
    child.down(child.placeOf("SWVFrootPenalPart_?_3.png"));
    EXPECT_TRUE(child.sees("SWVPlateBradeFrootS_?_3.png"));
    child.up();
    EXPECT_FALSE(child.sees("SWVPlateBradeFrootS_*"));
    // Out of order on purpose: the pieces may be placed in any sequence, and cheese follows once
    // all four lie.
    for (const int piece : {3, 1, 4, 2}) {
      child.wait(1.1);
      child.carryToArrow(child.placeOf(numbered("SWVFrootPenalPart_?_%d.png", piece)));
      EXPECT_TRUE(child.sees(numbered("SWVPlateBradeFroot_?_%d.png", piece)));
    }
    EXPECT_TRUE(child.waitUntil([&] { return child.armed("SWVPenalTool_9.png").has_value(); }, 2.9));
  }
  EXPECT_THAT(fruits, ElementsAre('2', '3', '4')) << "the first sits out once the porridge is cooked";
}

enum class WayOut { kQuitButton, kStrip, kPicker };

void leave(Cook& child, WayOut way) {
  // The quit button and the strip are both reached by going back; the picker has a button of its
  // own.
  way == WayOut::kPicker ? child.tap(child.placeOf("More_AppBtn_1.png")) : child.back();
  child.wait(2.2);
  child.tap(
      child.middle(child.all(way == WayOut::kQuitButton ? "QuitBtn_1.png" : "LS_Levels_[23].png").at(0)));
  child.wait(2);
}

TEST(Cooking, EveryWayOutTakesTheFeedingSceneAlongAndLeavesTheWishAsItWas) {
  for (const Dish dish : {kPorridge, kSandwich}) {
    for (const WayOut way : {WayOut::kQuitButton, WayOut::kStrip, WayOut::kPicker}) {
      SCOPED_TRACE(testing::Message() << "dish " << dish << ", way " << static_cast<int>(way));
      Cook child(dish);
      ASSERT_TRUE(child.playTo(dish == kPorridge ? "ShopMakingPenalTool_6.png" : "SWVPowderBottle.png"));
      leave(child, way);
      // The feeding scene waits beneath the kitchen, so leaving must clear it off the stack too.
      EXPECT_EQ(director().sceneCount(), 1U);
      EXPECT_THAT(child.sound().loopingEffects(), IsEmpty());
      EXPECT_THAT(child.sound().pausedEffects(), IsEmpty());
      // Leaving early must neither use up the dish nor report it as cooked, and the dish that Cook
      // marked stays marked.
      EXPECT_FALSE(wishes().Think.used(dish) || wishes().EtingDone);
      EXPECT_TRUE(wishes().Think.used(dish == kPorridge ? kSandwich : kPorridge));
    }
  }
}

TEST(Cooking, OpenedDirectlyItHandsItsDishToTheFeeding) {
  for (const auto& [scene, dish] : {std::pair{"ShupView", kPorridge}, {"SendwichMakingView", kSandwich}}) {
    Child child({.start = scene});
    while (child.scene() == scene && child.time() < 600) {
      // The child started in a kitchen, so the feeding's play-through, which knows the kitchens
      // too, is fetched by name and moved by hand until the scene changes or 600 s have passed.
      if (child.mayTouch()) PlayThrough::of("MakingFoodView")->move(child);
      child.wait(0.25);
    }
    ASSERT_TRUE(playToTheEnd(child)) << scene;
    EXPECT_THAT(child.texts(Trace::Kind::kScene), ElementsAre(scene, "MakingFoodView"));
    EXPECT_TRUE(wishes().Think.used(dish));
    EXPECT_TRUE(child.sees("FoodViewBib_1.png"));
    EXPECT_EQ(app().state.which_phase, 2);
  }
}

TEST(Cooking, APickerOpenedInTheVeryTickOfTheHandBackStaysOpen) {
  double handBack = 0;
  const auto lastSlice = [](Cook& child) {
    // The second slice of bread on the plate is the last thing placed before the hand-back.
    return playUntil(child, [&] { return child.all("SWVPlateBrade.png").size() == 2; });
  };
  {
    // The same seed makes both runs alike, so the time found here holds for the real one. The
    // block ends the rehearsal before the second child starts, as both would share the app and the
    // wishes.
    Cook rehearsal(kSandwich);
    ASSERT_TRUE(lastSlice(rehearsal) && rehearsal.waitUntil([] { return wishes().EtingDone; }, 3));
    handBack = rehearsal.time();
  }
  Cook child(kSandwich);
  ASSERT_TRUE(lastSlice(child));
  // One and a half ticks early stops at the tick just before the hand-back; the half keeps
  // rounding from shifting it, and the tap then falls into the tick in question.
  child.waitUntil([&] { return child.time() > handBack - 1.5 * kTickSeconds; }, 3);
  child.tap(child.placeOf("More_AppBtn_1.png"));
  EXPECT_EQ(child.scene(), "PlayareaPopupLevel");
  EXPECT_TRUE(playToTheEnd(child));
}

}  // namespace
}  // namespace daycare
