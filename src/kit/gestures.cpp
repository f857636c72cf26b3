#include "kit/gestures.h"

#include <algorithm>
#include <utility>

namespace daycare {

void Gestures::offer(Gesture gesture) {
  std::erase_if(offers_, [&](const auto& offer) { return &offer->item == &gesture.item; });
  if (gesture.tag) gesture.item.setTag(*gesture.tag);
  offers_.push_back(std::make_shared<const Gesture>(std::move(gesture)));
}

void Gestures::withdraw(Node& item) {
  std::erase_if(offers_, [&](const auto& offer) { return &offer->item == &item; });
  item.setTag(kIdle);
}

std::vector<const Node*> Gestures::offeredItems() const {
  std::vector<const Node*> items;
  for (const auto& offer : offers_) {
    if (!offer->tag || offer->item.tag() == *offer->tag) items.push_back(&offer->item);
  }
  return items;
}

std::shared_ptr<const Gesture> Gestures::offerUnder(const Touch& touch) const {
  const auto found = std::ranges::find_if(offers_, [&](const auto& offer) {
    return (!offer->tag || offer->item.tag() == *offer->tag) && offer->item.isUnder(touch) &&
           (!offer->onlyIf || offer->onlyIf(touch));
  });
  return found != offers_.end() ? *found : nullptr;
}

void Gestures::begin(const Touch& touch) {
  const auto gesture = offerUnder(touch);
  if (!gesture) return;
  current_ = gesture;
  last_ = touch;
  if (gesture->onBegin) gesture->onBegin(touch);
}

void Gestures::move(const Touch& touch) {
  last_ = touch;
  if (const auto gesture = current_; gesture && gesture->onMove) gesture->onMove(touch);
}

void Gestures::lift(const Touch& touch) {
  last_ = touch;
  const auto gesture = current_ ? current_ : offerUnder(touch);
  if (gesture && gesture->onTap && (current_ || !gesture->onBegin) && touch.isTap()) gesture->onTap(touch);
  release();
}

void Gestures::release() {
  if (const auto gesture = std::exchange(current_, nullptr); gesture && gesture->onRelease) {
    gesture->onRelease(last_);
  }
}

}  // namespace daycare
