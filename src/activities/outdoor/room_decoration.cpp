/*
 * Connects the category panel to the room's decor sprites. On a choice, sendFlying() marks the
 * target as done and sends a copy of the picture towards it; when the panel reports the choice as
 * applied, apply() changes the sprite itself and restarts its sparkles.
 */
#include "activities/outdoor/room_decoration.h"

namespace daycare {
namespace {

// The mobile is placed by its top, its flying copy by its centre.
constexpr Point kDownToMobile{0, -500};

// Category 2 and item 7 give RoomDecoMainitem_2_7.png.
std::string pictureOf(const CategoryPanel::Choice& choice) {
  return numbered("RoomDecoMainitem_%d_%d.png", choice.category, choice.item);
}

}  // namespace

// The callbacks capture `this`, so the object has to stay where it was built. itemCounts follows
// the order of Room::Decor, from the wallpaper to the rug.
RoomDecoration::RoomDecoration(ActivityScene& scene, const Room& room, Callback onLeaving, Callback onDone)
    : room_(room),
      panel_(scene, {.strip = "RoomCleningThumbPenal.png",
                     .categoryThumbnails = "RoomCleningViewThumb_%d.png",
                     .itemCounts = {26, 25, 25, 25, 25, 26},
                     .itemThumbnails = "RoomThumbItem_%d_%d.png",
                     .listFrame = "RoomSubPenal.png",
                     .handRotation = Room::kHandRotation,
                     .doneScale = 1.1,
                     .donePressedScale = 1.2,
                     .onChosen = [this](const auto& choice) { sendFlying(choice); },
                     .onApplied = [this](const auto& choice) { apply(choice); },
                     .onLeaving = std::move(onLeaving),
                     .onDone = std::move(onDone)}) {}

void RoomDecoration::sendFlying(const CategoryPanel::Choice& choice) {
  Sprite& target = *room_.decor(choice.category).sprite;
  target.setTag(kDone);
  // The wallpaper is tagged like the others but gets no flying copy; apply() alone changes it.
  if (choice.category == Room::kWallpaper) return;
  // The shift puts the copy's centre on the mobile: a top at y 1200 gives a landing at 700.
  const Point landing = target.position() + (choice.category == Room::kMobile ? kDownToMobile : Point{});
  panel_.flyCopy(pictureOf(choice), choice.tappedAt, landing);
}

void RoomDecoration::apply(const CategoryPanel::Choice& choice) const {
  const Room::DecorTarget& target = room_.decor(choice.category);
  target.sprite->setPicture(pictureOf(choice));
  target.sparkles->restart();
}

}  // namespace daycare
