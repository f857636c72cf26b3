#pragma once

#include "activities/play/tray_puzzle.h"

namespace daycare {

// A clock lacks four of its numbers, and then its three hands.
class ClockPuzzle : public TrayPuzzle {
 public:
  ClockPuzzle(ActivityScene& room, Callback onSolved);

 private:
  struct PartPictures {
    const char* onTray;
    const char* place;
    const char* fitted;
  };

  Piece addPart(const PartPictures& kind, int number, Point onClock, Point onTray);
  void trayEmptied() override;

  Callback onSolved_;
  std::vector<Piece> waitingHands_;
};

}  // namespace daycare
