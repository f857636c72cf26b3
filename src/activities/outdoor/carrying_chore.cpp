/*
 * Lets each thing in a list be dragged to a target that a subclass supplies. Picking a thing up
 * swaps the arrows for a sign of where that one belongs. Letting it go either hands it to land()
 * or lets it return, after which the arrows come back over what is left.
 */
#include "activities/outdoor/carrying_chore.h"

namespace daycare {

CarryingChore::CarryingChore(ActivityScene& scene, const Room::Sprites& things, const RoomArrows& arrows,
                             Callback onDone)
    : scene_(scene), things_(things), arrows_(arrows), onDone_(std::move(onDone)) {}

void CarryingChore::offerThings() {
  for (int index = 0; index < std::ssize(things_); ++index) offer(index);
  arrows_.mark(things_, kArmed, HoppingArrow::kAtNewStep);
}

void CarryingChore::offer(int index) {
  Sprite& thing = *things_[index];
  const auto pickUp = [this, &thing, index] {
    thing.setGlobalZ(1);
    arrows_.dismissSpots();
    showWhereItBelongs(index);
  };
  const auto drop = [this, &thing, index] {
    thing.setGlobalZ(0);
    leaveFinger(1);
    land(index);
  };
  const auto settle = [this, &thing] {
    // The jump ends at the thing's own position, so it is a hop on the spot; the global z raised
    // at pick-up drops back only when it is over.
    thing.run(jumpTo(0.3, thing.position(), 5, 1), [this, &thing] {
      thing.setGlobalZ(0);
      markThings();
    });
  };
  scene_.drag().offer(
      {.item = thing,
       .landsIf = [this, &thing] { return target().visible() && thing.box().meets(target().box()); },
       .dropLock = 0,
       .toolReturn = {.lock = 0, .sound = {}, .seconds = 0.3, .ease = Ease::kNone, .silences = false},
       .onPickUp = pickUp,
       .onDrop = drop,
       .onLetGo = [this] { leaveFinger(0.8); },
       .onReturned = settle});
}

void CarryingChore::leaveFinger(double deafFor) {
  scene_.setToucheOff(deafFor, ActivityScene::Deaf::kEverything);
  hideWhereItBelongs();
}

}  // namespace daycare
