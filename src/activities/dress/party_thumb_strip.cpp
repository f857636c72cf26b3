#include "activities/dress/party_thumb_strip.h"

#include <utility>

namespace daycare {
namespace {

constexpr double kMargin = 45;
constexpr double kOverlap = 25;

}  // namespace

PartyThumbStrip::PartyThumbStrip(ActivityScene& scene, OnTap onTap)
    : scene_(scene),
      onTap_(std::move(onTap)),
      panel_(scene.uiLayer().addSprite("KidsPartyPanel.png", fromBottom(320, 115))),
      list_(panel_.add<ScrollView>(ScrollView::Direction::kHorizontal,
                                   Size{panel_.size().width - 2 * kMargin, panel_.size().height},
                                   Point{kMargin, 0})) {
  double x = 90;
  for (const std::string& picture : frames("KidsPartyPanelThumb_%d.png", 1, kPartyEffects)) {
    thumbnails_.push_back(&list_.content().addSprite(picture, {x, panel_.size().height / 1.8}));
    x += thumbnails_.back()->size().width - kOverlap;
  }
  list_.setContentSize({x - 100, panel_.size().width});
  list_.setScale(0);
  list_.setTouchEnabled(false);
}

void PartyThumbStrip::ThumbEnteryEffect() {
  playSound("Panel Exit.mp3");
  list_.setOffset(list_.size().height - list_.contentSize().height);
  list_.scrollTo(0, 1);
  list_.run(delay(0.5), scaleTo(0.1, 1));
  scene_.lockNode().run(delay(1.2), [this] { list_.setTouchEnabled(true); });
}

// A tap between two buttons works them both.
void PartyThumbStrip::tap(const Touch& touch) {
  if (!list_.isUnder(touch)) return;
  for (int number = 1; number <= kPartyEffects; ++number) {
    Sprite& thumbnail = *thumbnails_[number - 1];
    if (thumbnail.isUnder(touch)) onTap_(static_cast<PartyEffect>(number), thumbnail);
  }
}

}  // namespace daycare
