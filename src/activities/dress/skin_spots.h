#pragma once

#include <string>
#include <vector>

#include "kit/markers.h"

namespace daycare {

// A part of the girl that has spots. It has a probe and sparkles of its own, which move as it moves.
struct SkinPatch {
  explicit SkinPatch(Node& part, int z = 0);

  Node& part;
  int z;  // of its spots
  HitProbe& probe;
  ParticleSystem& sparkles;
};

// The spots that one remedy is for. They count from 1.
class SkinSpots {
 public:
  struct Place {
    SkinPatch& patch;
    Point at;
    Look markLook;
  };

  struct Kind {
    std::string mark;
    std::string remedy;
    Look unapplied;  // how the remedy is kept out of sight
    double glowScale;
  };

  struct Spot {
    SkinPatch& patch;
    Sprite& mark;
    Sprite& remedy;
    Sprite& glow;

    bool treated() const { return mark.tag() == kDone; }
    void treat() const;
    void reward() const;
  };

  SkinSpots(const Kind& kind, const std::vector<Place>& places);

  int count() const { return static_cast<int>(spots_.size()); }
  const Spot& spot(int index) const { return spots_.at(index - 1); }
  // The first untreated spot that a tool's tip meets, or 0. `tip` is the way from the finger to it.
  int openSpotAt(const Touch& touch, Point tip) const;
  void showGlows() const;
  void hideGlows() const;
  // The treated spots and what is on them fade away.
  void heal() const;

 private:
  std::vector<Spot> spots_;
};

}  // namespace daycare
