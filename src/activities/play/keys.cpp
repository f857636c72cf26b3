/*
 * Turns rows of sprites into playable keys and follows a finger that slides across them. Taps and
 * slides both end in play(), which sounds the note and runs the key's dip, while BtnEffect() runs
 * silent presses one after another until rest() stops them. Slide picks the next key and hands it
 * back to Keys through slideOnto().
 */
#include "activities/play/keys.h"

#include <limits>
#include <utility>

namespace daycare {
namespace {

constexpr Size kFingertip{40, 40};
constexpr Size kRestingFingertip{12, 12};
constexpr int kCoolingDown = 10;

}  // namespace

// Distances are compared strictly, so of two equally near sprites the lower number wins; an empty
// row gives no number.
std::optional<int> numberUnder(const std::vector<Sprite*>& sprites, const Touch& touch) {
  std::optional<int> found;
  float nearest = std::numeric_limits<float>::max();
  for (int number = 1; number <= std::ssize(sprites); ++number) {
    const Sprite& sprite = *sprites[number - 1];
    const float away = distance(sprite.worldBox().centre(), touch.location);
    if (!sprite.isUnder(touch) || away >= nearest) continue;
    found = number;
    nearest = away;
  }
  return found;
}

std::vector<Keys::Place> Keys::inRow(double y, const std::vector<double>& xs) {
  std::vector<Place> places;
  places.reserve(xs.size());
  for (const double x : xs) places.push_back({.rest = {x, y}});
  return places;
}

Keys::Keys(ActivityScene& scene, Node& parent, Kind kind, std::vector<Place> places)
    : scene_(scene), kind_(std::move(kind)), places_(std::move(places)) {
  for (int number = 1; const Place& place : places_) {
    sprites_.push_back(
        &parent.addSprite(numbered(kind_.picture, number++), place.rest, {.rotation = place.rotation}));
  }
}

Action Keys::preloading() const {
  return daycare::preloading(frames(kind_.sound, 1, static_cast<int>(sprites_.size())));
}

void Keys::tap(int number) {
  scene_.InputLock(0.1);
  audio().stopAllEffects();
  play(number, kind_.tapHold);
}

void Keys::slideOnto(int number) {
  scene_.InputLock(kind_.slideLock);
  play(number, kind_.slideHold);
}

void Keys::play(int number, double hold) {
  playSound(numbered(kind_.sound, number));
  // Two moves at once would add up and leave the key astray.
  key(number).stopActions();
  key(number).run(dip(number, hold));
}

Action Keys::dip(int number, double hold) {
  const Place& place = places_[number - 1];
  // Both moves aim at absolute points, so a dip that starts from a half-pressed key still ends at
  // rest. With a hold of 0.3 it takes 0.1 + 0.3 + 0.1 = 0.5 seconds.
  if (place.pressed) return sequence(moveTo(0.1, *place.pressed), delay(hold), moveTo(0.1, place.rest));
  return sequence(
      scaleTo(0.1, 0.9), [this, number] { showPressed(number, true); }, kind_.onDown, delay(hold),
      scaleTo(0.1, 1), kind_.onUp, [this, number] { showPressed(number, false); });
}

void Keys::showPressed(int number, bool pressed) {
  if (kind_.pressedPicture.empty()) return;
  key(number).setPicture(numbered(pressed ? kind_.pressedPicture : kind_.picture, number));
}

// Each press ends by choosing the next, so the chain lives in the actions of the key that is down,
// and stopping those ends it.
void Keys::BtnEffect() {
  const int number = randomInt(1, static_cast<int>(sprites_.size()));
  key(number).run(kind_.pressedPicture.empty() ? dip(number, 0.2) : flash(number), [this] { BtnEffect(); });
}

Action Keys::flash(int number) const {
  return sequence(animate(0.2, {numbered(kind_.pressedPicture, number), numbered(kind_.picture, number)}),
                  delay(0.2));
}

// A stopped action leaves the key halfway, so place, size and picture are all put back by hand.
void Keys::rest() {
  for (int number = 1; number <= std::ssize(sprites_); ++number) {
    key(number).stopActions();
    key(number).setPosition(places_[number - 1].rest);
    key(number).setScale(1);
    showPressed(number, false);
  }
}

bool Slide::moveOver(Keys& keys, const Touch& touch) {
  // A tap that merely trembles must play one key alone, unless it is right on the border to the next.
  sliding_ = sliding_ || !touch.isTap();
  if (!sliding_ && &keys != &firstRow_) return false;
  const Rect fingertip = Rect::around(touch.location, sliding_ ? kFingertip : kRestingFingertip);
  for (int number = 1; number <= std::ssize(keys.sprites()); ++number) {
    // The key played last is passed over, or a finger resting on it would sound it again with
    // every move.
    if (number == SlideKey || !keys.key(number).worldBox().meets(fingertip)) continue;
    SlideKey = number;
    keys.slideOnto(number);
    return true;
  }
  return false;
}

bool Slide::takeBurst() {
  if (throttle_.tag() == kCoolingDown) return false;
  throttle_.setTag(kCoolingDown);
  // The callback holds the node and not this Slide, which may be gone before the delay ends.
  throttle_.run(delay(burstGap_), [&throttle = throttle_] { throttle.setTag(kIdle); });
  return true;
}

}  // namespace daycare
