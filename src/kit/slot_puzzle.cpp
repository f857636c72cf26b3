/*
 * Offers a piece to the scene's drag handling and, once it is dropped on its slot, plays the
 * landing: look, swelling, reward, then the piece's own callback. The callbacks hold copies of the
 * Piece, but its thumbnail and slot are references, so those nodes must outlive the offer.
 */
#include "kit/slot_puzzle.h"

namespace daycare {
namespace {

void fit(ActivityScene& scene, const Piece& piece) {
  if (piece.onLanded) piece.onLanded();
  // The slot may have another parent than the UI layer, so its position goes through world space.
  const Point place = scene.uiLayer().toLocal(piece.slot.parent()->toWorld(piece.slot.position()));
  piece.slot.run(
      appear(), squeeze(0.2, 1.1), [&scene, place] { scene.reward(place); }, piece.onPlaced);
}

}  // namespace

void offerPiece(ActivityScene& scene, const Piece& piece) {
  const auto pickUp = [&scene, piece] {
    scene.proxy().setTag(piece.slot.tag());
    if (piece.onPickUp) piece.onPickUp();
  };
  scene.drag().offer({.item = piece.thumbnail,
                      .proxyPicture = piece.picture,
                      .target = &piece.slot,
                      .toolReturn = piece.toolReturn,
                      .onPickUp = pickUp,
                      .onDrop = [&scene, piece] { fit(scene, piece); },
                      .onReturned = piece.onReturned});
}

void dealPiece(ActivityScene& scene, const Piece& piece, double after) {
  piece.thumbnail.show();
  piece.thumbnail.run(delay(after), popIn());
  offerPiece(scene, piece);
}

}  // namespace daycare
