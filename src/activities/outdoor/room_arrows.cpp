/*
 * Shows, hops and hides the arrows over things and over the place where a held thing belongs.
 * Arrow i goes with thing i of the list given to mark().
 */
#include "activities/outdoor/room_arrows.h"

namespace daycare {

HoppingArrow::HoppingArrow(double scale) : Sprite("common_ArrowIndication.png") {
  arrange({255, 90}, {.z = 15, .scale = scale, .hidden = true});
}

void HoppingArrow::showAt(Point at, double after, double rotation) {
  // Ends an earlier wait or hop, which would otherwise run on beside the new one. It also resets
  // the rotation, so the new one is set afterwards.
  dismiss();
  setPosition(at);
  setRotation(rotation);
  run(delay(after), appear(), forever(jumpTo(1, at, 10, 2)));
}

void HoppingArrow::dismiss() {
  stopActions();
  setRotation(0);
  hide();
}

RoomArrows::RoomArrows(Node& parent) : destination_(parent.add<HoppingArrow>(kDestinationScale)) {
  for (HoppingArrow*& arrow : spots_) arrow = &parent.add<HoppingArrow>(kSpotScale);
}

void RoomArrows::mark(const Room::Sprites& things, ActiveTag tag, double after) const {
  for (int i = 0; i < std::ssize(things); ++i) {
    if (things[i]->tag() == tag) spot(i).showAt(things[i]->position() + HoppingArrow::kOverTarget, after);
  }
}

void RoomArrows::dismissSpots() const {
  for (HoppingArrow* arrow : spots_) arrow->dismiss();
}

}  // namespace daycare
