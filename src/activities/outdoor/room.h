#pragma once

#include <array>
#include <vector>

#include "kit/activity_scene.h"

namespace daycare {

// The bedroom as the child finds it: six things that she will decorate, and the mess in front of them.
class Room {
 public:
  // The categories of the decoration panel, in its order.
  enum Decor { kWallpaper = 1, kBed, kMobile, kLamp, kMirror, kRug };

  struct DecorTarget {
    Sprite* sprite;
    ParticleSystem* sparkles;
  };

  using Sprites = std::vector<Sprite*>;

  static constexpr int kFirstToy = 2;  // the number in the pictures of toys.front()
  static constexpr int kHandRotation = -60;

  explicit Room(ActivityScene& scene);

  const DecorTarget& decor(int category) const { return decor_.at(category - 1); }
  Sprite& lamp() const { return *decor(kLamp).sprite; }
  // Sparkles and a chime, which nothing else may drown: one more thing is clean or in its place.
  void praise(Point at) const;

  Sprite* light = nullptr;
  Sprites footprints;
  Sprites splashes;
  Sprites toys;
  Sprites litter;
  Sprites bigStain;  // just one
  Sprites stains;
  Sprites webs;

 private:
  void furnish(Layer& layer, Sprite& wallpaper);
  void makeMess(Layer& layer);

  std::array<DecorTarget, kRug> decor_{};
  ParticleSystem& finishSparkles_;
};

}  // namespace daycare
