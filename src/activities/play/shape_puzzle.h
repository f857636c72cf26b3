#pragma once

#include "activities/play/tray_puzzle.h"

namespace daycare {

// Five shapes go into the holes of a board.
class ShapePuzzle : public TrayPuzzle {
 public:
  ShapePuzzle(ActivityScene& room, Callback onSolved);

 private:
  void addShape(int number, Point onBoard, Point onTray);
  void trayEmptied() override;

  Callback onSolved_;
};

}  // namespace daycare
