#pragma once

#include <vector>

#include "kit/hub.h"
#include "kit/no_repeat_pool.h"

namespace daycare {

// A photo falls into twelve pieces, which come back three at a time to be carried to their places.
class PhotoPuzzle : public MiniGamePopup {
 public:
  PhotoPuzzle(ActivityScene& hub, int photo);

 private:
  void enter() override;
  void dealBatch(double firstAfter);
  void deal(int number, Point trayPlace, double after);
  void hintUntilOneIsPlaced();
  void countPiece();

  int photo_;
  std::vector<Sprite*> pieces_;  // each is also its own DropGuide
  NoRepeatPool GameOrder;
  Point hintEnd_;
  int GameCount = 0;  // pieces placed
};

}  // namespace daycare
