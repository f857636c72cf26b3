#pragma once

#include <array>

#include "activities/dress/birthday_tools.h"
#include "kit/figure/dirty_mouth.h"

namespace daycare {

// The birthday's last stage: the cake is brought in and its candle lit; the girl blows it out, eats three
// slices and has her mouth wiped. That completes the activity.
class BirthdayParty {
 public:
  static constexpr Point kGirlsPlace{380, 400};

  BirthdayParty(ActivityScene& scene, BabyFigure& girl);

  void begin();

 private:
  void bringOnTray(int picture, Point home, void (BirthdayParty::*offer)(Sprite& tool));
  void offerCandle(Sprite& tool);
  void offerLighter(Sprite& tool);
  void lightCandle(Sprite& tool);
  void welcomeGirl();
  void blowOutCandle();
  void serveSlices();
  void offerSlice(Sprite& slice);
  void eatSlice();
  void chew();
  void closeMouth();
  void bringTowel();
  void offerTowel();

  ActivityScene& scene_;
  BabyFigure& girl_;
  DirtyMouth mouth_{scene_, girl_};
  ToolTray& RoomTray;
  Sprite& candle_;  // with the cake that it stands on
  Sprite& lighter_;
  ParticleSystem& sparks_;
  Sprite& guide_;
  Sprite& flame_;
  Sprite& plate_;
  std::array<Sprite*, 3> slices_{};
  Sprite& heldSlice_;
  std::array<ParticleSystem*, 2> crumbs_;
  Sprite& towel_;
  int PlaceCount = 0;  // slices eaten
};

}  // namespace daycare
