#pragma once

#include <span>
#include <vector>

#include "kit/figure/baby_figure.h"
#include "kit/markers.h"

namespace daycare {

// The girl's face or her body in the bath: dirty, then foamy, then wet, then dry.
class WashArea {
 public:
  static WashArea face(const BabyFigure& girl);
  static WashArea body(const BabyFigure& girl);

  Point burstPoint() const { return burstPoint_; }
  Point arrowPoint() const { return arrowPoint_; }
  bool soaped() const { return foam_.tag() == kDone; }
  const std::vector<Sprite*>& drops() const { return WaterDrop; }

  // Whether a tool that works this far from the finger reaches the foam.
  bool reachedBy(const Touch& touch, Point tip = {});
  // One move of the soap, or of the shower. Each answers true when that finishes its work here.
  bool soap();
  bool rinse();
  // One move of the towel. Answers how many drops that dried.
  int dry(const Touch& touch);
  void clearDrops();

 private:
  WashArea(std::vector<Sprite*> dirt, Sprite& foam, std::span<const Point> drops, Point burstPoint,
           Point arrowPoint);

  std::vector<Sprite*> dirt_;
  Sprite& foam_;
  std::vector<Sprite*> WaterDrop;  // armed while wet
  HitProbe& probe_;
  Point burstPoint_;
  Point arrowPoint_;
};

}  // namespace daycare
