#pragma once

#include <functional>
#include <vector>

#include "kit/activity_scene.h"
#include "kit/category_panel.h"

namespace daycare {

// In the order of their thumbnails.
enum class PartyEffect { kCap = 1, kBlower, kCannon, kStreamers, kTreats, kDisco };
inline constexpr int kPartyEffects = 6;

// A thumbnail's tag while its effect runs.
inline constexpr ActiveTag kEffectOn = kArmed;

// The row of party buttons along the bottom of the screen.
class PartyThumbStrip {
 public:
  using OnTap = std::function<void(PartyEffect, Sprite& thumbnail)>;

  PartyThumbStrip(ActivityScene& scene, OnTap onTap);

  // The buttons pop up and roll in from the left; the scene takes no touches meanwhile.
  void ThumbEnteryEffect();
  void tap(const Touch& touch);

 private:
  ActivityScene& scene_;
  OnTap onTap_;
  Sprite& panel_;
  ItemList& list_;
};

}  // namespace daycare
