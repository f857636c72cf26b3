#pragma once

#include <array>

#include "activities/care/wash_area.h"
#include "kit/figure/figure_scene.h"
#include "kit/rubbing.h"

namespace daycare {

// The girl in the tub: soap, shower and four toys. A tap on her ends the bath.
class TubPopup : public Layer {
 public:
  TubPopup(FigureScene& scene, WashArea& face, WashArea& body, Callback onClosed);

  // She drips from the shower on, also once she is out of the tub, until this is called.
  void stopDripping();

 private:
  static constexpr int kToys = 4;

  void layOutToys();
  void seatGirl();
  void offerSoap();
  void rubSoap(const Touch& touch);
  void putSoapAway(double pause);
  void offerShower();
  void rinse(const Touch& touch);
  void putShowerAway();
  void startDripping();
  void ShowerDropAnimation();
  void offerToys();
  void offerToy(int index);
  void floatToy(int index);
  void offerWayOut();
  void close();
  void praise(const WashArea& area);

  FigureScene& scene_;
  WashArea& face_;
  WashArea& body_;
  Callback onClosed_;
  std::array<Sprite*, kToys> toys_{};
  std::array<Sprite*, kToys> thumbnails_{};
  Sprite* toyPanel_ = nullptr;
  Sprite* soapTray_ = nullptr;
  Sprite* soap_ = nullptr;
  DragProxy* TubProxy = nullptr;
  Sprite* shower_ = nullptr;
  Sprite* spray_ = nullptr;
  OpacityTimer soapSound_{"soap rub.mp3", 1.28};
  int PartsDone = 0;  // toys afloat
};

}  // namespace daycare
