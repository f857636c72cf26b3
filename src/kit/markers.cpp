/*
 * Supplies the markers of a drag: an arrow, an unseen probe, a carried picture, a grey guide and
 * sparkles. All but the guide, which restyles a sprite it is given, are made at OffscreenPoint and
 * moved from there when needed. The probe tests its box against a node's box or against the
 * arrow's whole sweep.
 */
#include "kit/markers.h"

#include "engine/names.h"
#include "engine/random.h"
#include "kit/motions.h"

namespace daycare {

TargetArrow::TargetArrow() : Sprite("common_ArrowIndication.png") {
  arrange(OffscreenPoint, {.z = 10, .globalZ = 5, .scale = 0.5, .hidden = true});
  run(forever(moveBy(0.4, {0, 30}), moveBy(0.5, {0, -30}).eased(Ease::kBackIn)));
}

void TargetArrow::pointAt(Point target) {
  // Keeps the bob's present offset: an arrow at (100, 212) with target (100, 200) goes to (300,
  // 62) for a new target (300, 50), and the relative moves carry on from there.
  setPosition(target + (position() - target_));
  target_ = target;
  show();
}

Rect TargetArrow::reach() const {
  // Takes the bob's present offset out of the box; the height then grows by kBob to cover the full
  // rise.
  const Rect atRest{box().origin + (target_ - position()), box().size};
  return {atRest.origin, {atRest.size.width, atRest.size.height + kBob}};
}

HitProbe::HitProbe(const std::string& picture) : Sprite(picture) {
  arrange(OffscreenPoint, {.z = 100, .hidden = true});
}

void HitProbe::follow(const Touch& touch, Point offset) {
  setPosition(parent()->toLocal(touch.location) + offset);
}

bool HitProbe::meets(const Node& target) const { return meets(target.parent(), target.box()); }

bool HitProbe::meets(const TargetArrow& arrow) const { return meets(arrow.parent(), arrow.reach()); }

bool HitProbe::meets(const Node* space, Rect box) const {
  // A parked probe touches nothing, not even a target parked at the same point.
  if (position() == OffscreenPoint) return false;
  // Among siblings the boxes stay upright however their parent is turned.
  if (space == parent()) return !worldBox().empty() && this->box().meets(box);
  return worldBox().meets(space != nullptr ? space->worldTransform().apply(box) : box);
}

DragProxy::DragProxy(const std::string& picture) : Sprite(picture) {
  arrange(OffscreenPoint, {.globalZ = 1});
}

void DropGuide::showAt(Sprite& guide, Point slot, bool pulses) {
  // Ends an earlier pulse first, or two would run on the same sprite.
  clear(guide);
  guide.setPosition(slot);
  guide.setTint(kGrey);
  if (pulses) guide.run(pulse(0.2, 0.9));
}

void DropGuide::clear(Sprite& guide) {
  guide.stopActions();
  guide.setScale(1);
  guide.setTint(kWhite);
}

SparkleBurst::SparkleBurst(Node& parent, int globalZ, int kinds) : bursts_(kinds) {
  for (int i = 0; i < std::ssize(bursts_); ++i) {
    bursts_[i] = &parent.addParticles(numbered("GameToolPartical_%d.plist", i + 1), OffscreenPoint,
                                      {.z = 30, .globalZ = globalZ, .scale = 1.5});
  }
}

void SparkleBurst::ToolParticalStart(Point at) {
  bursts_[randomInt(1, static_cast<int>(bursts_.size())) - 1]->restartAt(at);
}

}  // namespace daycare
