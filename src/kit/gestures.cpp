/*
 * Chooses the offer under the finger and leads it through begin, move and lift. A callback may
 * withdraw or replace the very gesture that is calling it, so offers are first set aside in a
 * retired list. They are freed only when no callback runs and they are not the gesture under way.
 */
#include "kit/gestures.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace daycare {

void Gestures::offer(Gesture gesture) {
  retire(gesture.item);
  if (gesture.tag) gesture.item.setTag(*gesture.tag);
  offers_.push_back(std::make_unique<const Gesture>(std::move(gesture)));
  tidy();
}

void Gestures::withdraw(Node& item) {
  retire(item);
  item.setTag(kIdle);
  tidy();
}

void Gestures::retire(const Node& item) {
  // Despite its name, kept is the tail holding this item's offer. The partition is stable because
  // the order of the others decides which wins where items overlap.
  const auto kept =
      std::ranges::stable_partition(offers_, [&](const auto& offer) { return &offer->item != &item; });
  std::ranges::move(kept, std::back_inserter(retired_));
  offers_.erase(kept.begin(), kept.end());
}

std::vector<const Node*> Gestures::offeredItems() const {
  std::vector<const Node*> items;
  for (const auto& offer : offers_) {
    if (!offer->tag || offer->item.tag() == *offer->tag) items.push_back(&offer->item);
  }
  return items;
}

const Gesture* Gestures::offerUnder(const Touch& touch) const {
  const auto found = std::ranges::find_if(offers_, [&](const auto& offer) {
    return (!offer->tag || offer->item.tag() == *offer->tag) && offer->item.isUnder(touch) &&
           (!offer->onlyIf || offer->onlyIf(touch));
  });
  return found != offers_.end() ? found->get() : nullptr;
}

void Gestures::call(const TouchCallback& callback, const Touch& touch) {
  if (!callback) return;
  // A count, not a flag: a callback can lead to another call(), and only the outermost may free
  // offers.
  ++calling_;
  callback(touch);
  --calling_;
  tidy();
}

void Gestures::tidy() {
  if (calling_ > 0) return;
  std::erase_if(retired_, [&](const auto& offer) { return offer.get() != current_; });
}

void Gestures::begin(const Touch& touch) {
  const Gesture* gesture = offerUnder(touch);
  if (gesture == nullptr) return;
  current_ = gesture;
  last_ = touch;
  call(gesture->onBegin, touch);
}

void Gestures::move(const Touch& touch) {
  last_ = touch;
  if (current_ != nullptr) call(current_->onMove, touch);
}

void Gestures::lift(const Touch& touch) {
  last_ = touch;
  const Gesture* gesture = current_ != nullptr ? current_ : offerUnder(touch);
  // A gesture with an onBegin gets its tap only if it was begun; one without may be found at the
  // lifting.
  if (gesture != nullptr && (current_ != nullptr || !gesture->onBegin) && touch.isTap())
    call(gesture->onTap, touch);
  release();
}

void Gestures::release() {
  // current_ is cleared before the callback, so a nested release() cannot call it again.
  if (const Gesture* gesture = std::exchange(current_, nullptr)) call(gesture->onRelease, last_);
  tidy();
}

}  // namespace daycare
