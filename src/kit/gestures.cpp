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

void Gestures::begin(const Touch& touch) {
  const auto found = std::ranges::find_if(offers_, [&](const auto& offer) {
    return (!offer->tag || offer->item.tag() == *offer->tag) && offer->item.isUnder(touch) &&
           (!offer->onlyIf || offer->onlyIf(touch));
  });
  if (found == offers_.end()) return;
  const auto gesture = current_ = *found;
  last_ = touch;
  if (gesture->onBegin) gesture->onBegin(touch);
}

void Gestures::move(const Touch& touch) {
  last_ = touch;
  if (const auto gesture = current_; gesture && gesture->onMove) gesture->onMove(touch);
}

void Gestures::lift(const Touch& touch) {
  last_ = touch;
  if (const auto gesture = current_; gesture && gesture->onTap && touch.isTap()) gesture->onTap(touch);
  release();
}

void Gestures::release() {
  if (const auto gesture = std::exchange(current_, nullptr); gesture && gesture->onRelease) {
    gesture->onRelease(last_);
  }
}

}  // namespace daycare
