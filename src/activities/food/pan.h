#pragma once

#include "engine/particles.h"
#include "engine/sprite.h"

namespace daycare {

// The pan on the stove and all that is ever in it, from the bottom up. At first it looks empty.
class Pan : public Sprite {
 public:
  static constexpr Point kMiddle{305, 126};

  explicit Pan(Point at) : Sprite("ShopMakingViewPanBack.png") {
    setPosition(at);
    addSprite("ShopMakingViewPanUp.png", centre());
  }

  Sprite& gheeLump = addContent("PanGhee.png", {.hidden = true});
  Sprite& meltedGhee = addContent("PanGhee_1.png", {.scale = 0});
  Sprite& flour = addContent("ShopMakingViewFloure.png", {.scale = 0});
  Sprite& dough = addContent("ShopMakingViewFlourMix_1.png", {.opacity = 0});
  Sprite& jaggery = addContent("ShopMakingViewJaggery.png", {.hidden = true});
  Sprite& sweetDough = addContent("ShopMakingViewFlourMix_2.png", {.opacity = 0});
  Sprite& water = addContent("ShopMakingViewWater.png", {.scale = 0});
  Sprite& porridge = addContent("ShopMakingViewFlourMix_3.png", {.opacity = 0});
  ParticleSystem& steam = addParticles("SopBowlPartical.plist", {295, 130});

 private:
  Sprite& addContent(const std::string& file, Look look) {
    look.anchor = Point{0.65, 0.5};
    return addSprite(file, kMiddle, look);
  }
};

}  // namespace daycare
