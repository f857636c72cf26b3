/*
 * Dresses the girl from a panel of six categories. Each category has one entry in layers_, found
 * by its number less one. A choice sends a copy of the item flying to the girl, and applying it
 * gives the layer its new picture and starts its sparkles. Three sprites outside the layers follow
 * along: the diaper and the upper sleeves depend on the dress, the right shoe on the left.
 */
#include "activities/dress/wardrobe.h"

#include <algorithm>
#include <array>

namespace daycare {
namespace {

// The first number in an item's file name. The outer two have no list: they come with a dress and a shoe.
enum Category : int { kOverArms, kDress, kHairPin, kGlasses, kNecklace, kEarrings, kShoes, kRightShoe };

// Each of these has a second picture, of its sleeves alone, under category 0: dress 21 goes with
// DressupMainItem_0_21.png.
constexpr std::array kLongSleevedDresses{19, 21, 22, 26, 27, 28, 32, 33, 35, 37};
// These pins sit on both sides of the hair, so they sparkle on both.
constexpr std::array kPairedHairPins{2, 6, 7, 10};

constexpr Point kDressPlace{194, 137};
constexpr Point kLeftOfHair{160, 726};
constexpr Point kTopOfHair{270, 737};
constexpr Look kUnworn{.hidden = true};

std::string picture(int category, int item) { return numbered("DressupMainItem_%d_%d.png", category, item); }

bool isOneOf(const auto& items, int item) { return std::ranges::find(items, item) != items.end(); }

// The layers start hidden, so a new picture alone would leave the first choice unseen.
void wear(Sprite& layer, int category, int item) {
  layer.setPicture(picture(category, item));
  layer.show();
}

}  // namespace

Wardrobe::Wardrobe(ActivityScene& scene, const BabyFigure& girl, Callback onDone)
    : scene_(scene),
      panel_(scene, {.strip = "DressupViewThumbPenal.png",
                     .categoryThumbnails = "DressupViewThumb_%d.png",
                     .itemCounts = {37, 36, 33, 35, 36, 33},
                     .itemThumbnails = "DressupThumbItem_%d_%d.png",
                     .onChosen = [this](const CategoryPanel::Choice& choice) { sendFlying(choice); },
                     .onApplied =
                         [this](const CategoryPanel::Choice& choice) { putOn(choice.category, choice.item); },
                     .onDone = std::move(onDone)}),
      diaper_(girl.wear(kUnderForearms, "PottyViewDiper_4.png", {199, 76})),
      overArms_(girl.wear(kOverForearms, "MainScreenBabyDress.png", kDressPlace, kUnworn)),
      rightShoe_(girl.parts().rightLeg->addSprite(picture(kRightShoe, 1), {-10, 51}, kUnworn)) {
  Sprite& face = girl.face();
  Sprite& dress = girl.wear(kUnderForearms, "MainScreenBabyDress.png", kDressPlace, kUnworn);
  Sprite& necklace = girl.wear(kOverForearms, "MainScreenBabyNacklace.png", {191, 226}, kUnworn);
  Sprite& glasses = face.addSprite("MainScreenBabyGlasses.png", {180, 116}, {.z = 1, .hidden = true});
  Sprite& earrings = face.addSprite("MainScreenBabyEaring.png", {191, 45}, kUnworn);
  Sprite& hairPin = face.addSprite("MainScreenBabyHairPn.png", {187, 268}, kUnworn);
  Sprite& leftShoe = girl.parts().leftLeg->addSprite(picture(kShoes, 1), {193, 51}, kUnworn);

  // These calls have to follow the order of Category from kDress to kShoes, because a layer gets
  // its number from its place in the list. Swapping two would put items on the wrong layer.
  addWearLayer(dress, {276, 388}, {276, 388});
  addWearLayer(hairPin, {268, 734}, kLeftOfHair, Point{400, 720});
  addWearLayer(glasses, {272, 586}, {274, 582});
  addWearLayer(necklace, {274, 449}, {273, 411});
  addWearLayer(earrings, {278, 544}, {147, 531}, Point{402, 528});
  addWearLayer(leftShoe, {279, 230}, {144, 255}, Point{424, 255});
}

// Adds the next category's.
void Wardrobe::addWearLayer(Sprite& sprite, Point landing, Point sparkles, std::optional<Point> otherSide) {
  // With two layers in place, the next one is the glasses and gets DressPartical_3.plist.
  const std::string file = numbered("DressPartical_%d.plist", static_cast<int>(layers_.size()) + 1);
  const auto addSparkles = [&](Point at) {
    return &scene_.uiLayer().addParticles(file, at, {.z = 30, .globalZ = 1});
  };
  layers_.push_back({sprite, landing, *addSparkles(sparkles), otherSide ? addSparkles(*otherSide) : nullptr});
}

void Wardrobe::sendFlying(const CategoryPanel::Choice& choice) {
  WearLayer& target = layer(choice.category);
  target.sprite.setTag(kDone);
  panel_.flyCopy(picture(choice.category, choice.item), choice.tappedAt, target.landing);
  // The panel offers one list of shoes. The right shoe has the same item number under its own
  // category, and both copies fly to the same point.
  if (choice.category == kShoes)
    panel_.flyCopy(picture(kRightShoe, choice.item), choice.tappedAt, target.landing);
}

void Wardrobe::putOn(int category, int item) {
  WearLayer& target = layer(category);
  wear(target.sprite, category, item);
  // A second sparkle point normally means a pair. Hair pins have that point too, but there the
  // item decides.
  bool paired = target.otherSideSparkles != nullptr;
  if (category == kDress) {
    // The diaper goes with the first dress, and this class does not show it again.
    diaper_.hide();
    fitSleeves(item);
  } else if (category == kHairPin) {
    paired = isOneOf(kPairedHairPins, item);
    // Pin 6 is paired and sparkles left and right; pin 3 is single and sparkles only at the top.
    // The position is set each time because the pin before may have been of the other sort.
    target.sparkles.setPosition(paired ? kLeftOfHair : kTopOfHair);
  } else if (category == kShoes) {
    wear(rightShoe_, kRightShoe, item);
  }
  if (paired) target.otherSideSparkles->restart();
  target.sparkles.restart();
}

// A dress lies under her forearms, so long sleeves are drawn once more on top of them.
void Wardrobe::fitSleeves(int dress) {
  const bool longSleeved = isOneOf(kLongSleevedDresses, dress);
  // A dress without long sleeves takes picture 0 and hides the layer, so the sleeves of an earlier
  // dress do not stay on.
  overArms_.setPicture(picture(kOverArms, longSleeved ? dress : 0));
  overArms_.setVisible(longSleeved);
}

}  // namespace daycare
