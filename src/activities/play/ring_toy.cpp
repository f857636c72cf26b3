#include "activities/play/ring_toy.h"

#include <array>
#include <utility>

namespace daycare {
namespace {

struct RingPlaces {
  Point onFloor;
  Point onStand;
  Point hintFrom;
};

constexpr int kRings = 6;
// A lying ring's picture is no larger than the ring and its shadow, so it is centred on them, a little below
// and to the left of the point where the ring lies.
constexpr std::array<RingPlaces, kRings> kPlaces{{
    {Point{399, 118} + Point{-6, -8}, {129, 129}, {363, 75}},
    {Point{491, 202} + Point{-6, -12}, {129, 148}, {457, 157}},
    {Point{283, 183} + Point{-10, -16}, {129, 168}, {246, 138}},
    {Point{577, 133} + Point{-16, -18}, {129, 184}, {536, 92}},
    {Point{511, 53} + Point{-10, -2}, {130, 200}, {466, 43}},
    {Point{278, 58} + Point{-8, 0}, {130, 215}, {241, 57}},
}};

}  // namespace

RingToy::RingToy(ActivityScene& scene, Callback onStacked)
    : scene_(scene),
      onStacked_(std::move(onStacked)),
      stand_(scene.uiLayer().addSprite("PlayRoomRingStand.png", kStand)) {
  for (int number = 1; number <= kRings; ++number) {
    rings_.push_back(&scene.uiLayer().addSprite({}, kPlaces[number - 1].onFloor));
    pose(number, Pose::kLying);
  }
}

void RingToy::pose(int number, Pose pose) const {
  ring(number).setPicture(numbered("PlayRoomRing_%d_%d.png", number, static_cast<int>(pose)));
  ring(number).setGlobalZ(pose == Pose::kHeld ? 1 : 0);
}

// All are offered afresh, so that where two overlap the larger is always picked.
void RingToy::offerRings() {
  stand_.setTag(PieceCounter);
  for (int number = PieceCounter; number <= kRings; ++number) offerRing(number);
  scene_.hand().slide(kPlaces[PieceCounter - 1].hintFrom, {169, 162}, 2, 60, -60);
}

void RingToy::offerRing(int number) {
  scene_.drag().offer({.item = ring(number),
                       .arrowAt = Point{130, 278},
                       .landsIf = [this] { return reachesStand(); },
                       .onPickUp = [this, number] { pose(number, Pose::kHeld); },
                       .onDrop = [this, number] { number == PieceCounter ? accept(number) : refuse(number); },
                       .onReturned = [this, number] { layDown(number); }});
}

// The hand leads to the peg, and the arrow above it bobs out of reach from there: so the peg counts too.
bool RingToy::reachesStand() const {
  return scene_.probe().meets(scene_.arrow()) || scene_.probe().box().contains(kStand);
}

void RingToy::accept(int number) {
  const Point slot = kPlaces[number - 1].onStand;
  const auto settle = [this, number] { pose(number, Pose::kStacked); };
  const auto reward = [this] { scene_.reward(kStand); };
  ring(number).run(moveTo(0.2, slot), sound("BtnSound_13.mp3"), settle, jumpTo(0.3, slot, 10, 2), reward,
                   delay(0.2), [this] { countRing(); });
}

void RingToy::countRing() {
  stand_.setTag(++PieceCounter);
  PieceCounter > kRings ? onStacked_() : offerRings();
}

void RingToy::refuse(int number) {
  scene_.InputLock(1.6);
  ring(number).setTag(kArmed);  // the drop has not used it up
  ring(number).run(sound("sound_2.mp3"), repeat(3, rotateTo(0.2, -3), rotateTo(0.2, 3)), rotateTo(0, 0),
                   slideOut(0.3, kPlaces[number - 1].onFloor), [this, number] {
                     scene_.panel().ShowSettingPanel();
                     layDown(number);
                   });
}

void RingToy::layDown(int number) {
  pose(number, Pose::kLying);
  offerRings();
}

}  // namespace daycare
