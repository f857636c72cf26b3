#pragma once

#include "activities/care/tub_popup.h"

namespace daycare {

// Bathing: her clothes into the basket, the tub, the towel, and new clothes from two stands.
class BathView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<BathView>(); }
  BathView();

 private:
  struct Outfit;
  // Her top or her bottom dress: as she wears it, as it lies in the basket, and the stand with the new one.
  struct Dress {
    const Outfit& outfit;
    Sprite& worn;
    Sprite& inBasket;
    Sprite& stand;
  };
  static const Outfit kTop;
  static const Outfit kBottom;

  Dress addDress(const Outfit& outfit);

  void offerOldDress(const Dress& dress, Callback next);
  void dropInBasket(const Dress& dress, Callback next);
  void offerTub();
  void BathPopupCreate();
  void offerTowel();
  void rubTowel(const Touch& touch);
  void putTowelAway();
  void offerNewDress(const Dress& dress, Callback next);
  void putOn(const Dress& dress, Callback next);

  BabyFigure& girl_;
  WashArea face_;
  WashArea body_;
  Sprite& basket_;
  Sprite& towel_;
  Dress top_;
  Dress bottom_;
  TubPopup* tub_ = nullptr;
  OpacityTimer towelSound_{"towel rub.mp3", 0.79};
  int DriedCount = 0;
};

}  // namespace daycare
