/*
 * Carries each toy to a place of its own and counts it there. While a toy is held, it wears its
 * carried picture, and the guide sprite shows its in-place picture at the destination. Landing
 * hides nothing itself: it slides the toy home and passes on to the count. One index ties together
 * a toy's sprite, its pictures and its place.
 */
#include "activities/outdoor/tidying_chore.h"

namespace daycare {
namespace {

constexpr Point kPlaces[]{{543, 844}, {234, 299}, {83, 685}, {579, 678},
                          {610, 832}, {588, 958}, {26, 673}, {121, 336}};

enum Pose { kCarried = 2, kInPlace = 3 };

// Index 0 gives the picture numbered Room::kFirstToy, so kPlaces must keep the order of the
// picture numbers.
std::string toyPicture(int index, Pose pose) {
  return numbered("RoomSetImages_%d_%d.png", Room::kFirstToy + index, pose);
}

}  // namespace

TidyingChore::TidyingChore(ActivityScene& scene, const Room& room, const RoomArrows& arrows, Callback onDone)
    : CarryingChore(scene, room.toys, arrows, std::move(onDone)),
      room_(room),
      guide_(scene.uiLayer().addSprite({}, OffscreenPoint, {.z = 12, .hidden = true})) {}

void TidyingChore::showWhereItBelongs(int index) {
  things_[index]->setPicture(toyPicture(index, kCarried));
  arrows_.destination().showAt(kPlaces[index] + HoppingArrow::kOverTarget, HoppingArrow::kAtPickUp);
  guide_.setPicture(toyPicture(index, kInPlace));
  guide_.show();
  DropGuide::showAt(guide_, kPlaces[index]);
}

// The guide belongs to this class, so the base's own tidying up is not enough and it is hidden
// here as well.
void TidyingChore::hideWhereItBelongs() {
  CarryingChore::hideWhereItBelongs();
  guide_.hide();
}

void TidyingChore::land(int index) {
  const Point place = kPlaces[index];
  scene_.panel().ShowSettingPanel();
  things_[index]->setPicture(toyPicture(index, kInPlace));
  things_[index]->run(moveTo(0.2, place), sound("puzzlePut.mp3"), squeeze(0.2, 1.1),
                      [this, place] { countToy(place); });
}

// Runs at the end of the toy's move and squeeze, so DoneCount never includes a toy that is still
// on its way.
void TidyingChore::countToy(Point place) {
  room_.praise(place);
  ++DoneCount;
  markThings();
  if (allDone()) scene_.lockNode().run(delay(0.5), onDone_);
}

}  // namespace daycare
