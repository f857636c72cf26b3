#pragma once

#include <string>

#include "kit/activity_scene.h"

namespace daycare {

// A piece that is dragged from a tray to the one slot that takes it.
struct Piece {
  Node& thumbnail;      // hidden from the pick-up on, unless the piece flies back
  std::string picture;  // what the finger carries; it bears the tag of its slot
  Node& slot;
  ToolReturn toolReturn;
  Callback onPickUp;
  Callback onLanded;  // at once: give the slot the piece's look
  Callback onPlaced;  // after the slot has swelled and sparkled
  Callback onReturned;
};

void offerPiece(ActivityScene& scene, const Piece& piece);

// The same, and the thumbnail, which is at scale 0, pops in after the delay.
void dealPiece(ActivityScene& scene, const Piece& piece, double after);

}  // namespace daycare
