#include "activities/dress/party_thumb_strip.h"

#include <utility>

namespace daycare {
namespace {

// The buttons overlap a little, and sit a little above the middle of the panel.
constexpr ItemList::Layout kButtons{.direction = ItemList::Direction::kHorizontal,
                                    .margin = 45,
                                    .first = 90,
                                    .gap = -25,
                                    .last = 100,
                                    .across = 1 / 1.8};

}  // namespace

PartyThumbStrip::PartyThumbStrip(ActivityScene& scene, OnTap onTap)
    : scene_(scene),
      onTap_(std::move(onTap)),
      panel_(scene.uiLayer().addSprite("KidsPartyPanel.png", fromBottom(320, 115))),
      list_(panel_.add<ItemList>(panel_.size(), frames("KidsPartyPanelThumb_%d.png", 1, kPartyEffects),
                                 kButtons)) {}

void PartyThumbStrip::ThumbEnteryEffect() {
  playSound("Panel Exit.mp3");
  list_.rollOpen();
  scene_.lockNode().run(delay(1.2), [this] { list_.setTouchEnabled(true); });
}

// A tap between two buttons works them both.
void PartyThumbStrip::tap(const Touch& touch) {
  if (!list_.isUnder(touch)) return;
  for (int number = 1; number <= kPartyEffects; ++number) {
    Sprite& thumbnail = *list_.items()[number - 1];
    if (thumbnail.isUnder(touch)) onTap_(static_cast<PartyEffect>(number), thumbnail);
  }
}

}  // namespace daycare
