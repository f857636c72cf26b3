/*
 * Dresses the doll by swapping the picture on one layer per category. Stepping to the next item
 * and copying another doll both end in wear(), which also records the item as the start of the
 * next step or copy. Categories count from 1 and the arrays from 0.
 */
#include "activities/play/doll.h"

#include "engine/names.h"

namespace daycare {
namespace {

constexpr int kItemsInCategory = 5;

}  // namespace

Doll::Doll(Point at, const Look& look)
    : Sprite("RoomPlayDollBody.png"), plainDress_(addSprite("DollMainItem_1_0.png", centre())) {
  arrange(at, look);
  for (const Category category : kCategories) {
    layers_[category - 1] = &addSprite("RoomPlayDollBodyDress.png", centre(), {.hidden = true});
    // Her chin lies over her collar, and her hats over her hair.
    if (category == kTop) addSprite("RoomPlayDollBodyFace.png", centre());
  }
}

Sprite& Doll::wearNext(Category category) {
  // An unused category holds 0 and gets item 1; 4 gives 5, and 5 % 5 + 1 wraps to 1.
  return wear(category, DollItem[category - 1] % kItemsInCategory + 1);
}

void Doll::dressLike(const Doll& other) {
  for (const Category category : kCategories) wear(category, other.DollItem[category - 1]);
}

Sprite& Doll::wear(Category category, int item) {
  DollItem[category - 1] = item;
  // Either a top or a skirt replaces the plain dress, and nothing shows it again.
  if (category == kTop || category == kSkirt) plainDress_.hide();
  Sprite& layer = *layers_[category - 1];
  layer.setPicture(numbered("DollMainItem_%d_%d.png", category, item));
  layer.show();
  return layer;
}

}  // namespace daycare
