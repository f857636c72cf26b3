#pragma once

#include <array>

#include "kit/hub.h"
#include "kit/no_repeat_pool.h"

namespace daycare {

// Five pairs of twin toys: the big one belongs in the big box, the small one in the small box.
class SmallBigGame : public MiniGamePopup {
 public:
  static constexpr int kKinds = 5;

  explicit SmallBigGame(ActivityScene& hub);

 private:
  struct Layout;
  static const Layout kBig;
  static const Layout kSmall;

  // A box, and the toy of the present pair that belongs in it.
  struct Sorter {
    const Layout& layout;
    Sprite& box;
    std::array<Sprite*, kKinds> toysInBox;
    Sprite& toy;
    Sprite& zone;
  };

  Sorter addSorter(const Layout& layout);
  void enter() override { BigItemMove(); }
  void BigItemMove();
  void slideToy(const Sorter& sorter, Point place, Point entry);
  void offerToy(const Sorter& sorter);
  void dropIntoBox(const Sorter& sorter);
  void squashBox(Sprite& box);
  void finishPair();

  Sorter big_;
  Sorter small_;
  NoRepeatPool GameOrder{kKinds};
  int kind_ = 0;
};

}  // namespace daycare
