/*
 * Lays out five shapes on a tray and pairs each with a hidden place on the board, leaving the rest
 * of the play to TrayPuzzle.
 */
#include "activities/play/shape_puzzle.h"

#include <utility>

namespace daycare {

ShapePuzzle::ShapePuzzle(ActivityScene& room, Callback onSolved)
    : TrayPuzzle(room, "ShapePopupBg.png", {.to = {372, 525}, .rotation = 0}),
      onSolved_(std::move(onSolved)) {
  // Added first, so that the places come to lie over the board.
  addSprite("ShapePopupBoard.png", {330, 550});
  addShape(1, {330, 550}, {89, 100});   // star
  addShape(2, {220, 684}, {212, 100});  // circle
  addShape(3, {448, 682}, {342, 103});  // triangle
  addShape(4, {456, 428}, {442, 105});  // square
  addShape(5, {219, 425}, {550, 104});  // heart
}

void ShapePuzzle::addShape(int number, Point onBoard, Point onTray) {
  const std::string shape = numbered("SPPenalShapeBoard_%d.png", number);
  Sprite& place = addSprite(shape, onBoard, {.hidden = true});
  firstPieces_.push_back(addPiece(numbered("SPPenalThumb_%d.png", number), onTray, shape, place));
}

void ShapePuzzle::trayEmptied() {
  // The room gets its finished board before the popup is told to shut.
  onSolved_();
  solved(popShut());
}

}  // namespace daycare
