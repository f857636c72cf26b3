#pragma once

#include <array>

#include "engine/sprite.h"

namespace daycare {

// The rag doll, with one layer for each category of her clothes.
class Doll : public Sprite {
 public:
  enum Category : int { kTop = 1, kSkirt, kTrimmings, kShoes };
  static constexpr std::array kCategories{kTop, kSkirt, kTrimmings, kShoes};

  explicit Doll(Point at, const Look& look = {});

  // Puts on the category's next item, after the last the first again, and answers the layer that shows it.
  Sprite& wearNext(Category category);
  void dressLike(const Doll& other);

 private:
  Sprite& wear(Category category, int item);

  Sprite& plainDress_;
  std::array<Sprite*, kCategories.size()> layers_{};
  std::array<int, kCategories.size()> DollItem{};  // 0 until the category is used
};

}  // namespace daycare
