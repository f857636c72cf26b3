#pragma once

#include <vector>

#include "kit/hub.h"
#include "kit/slot_puzzle.h"

namespace daycare {

// A robot lacks seven parts. They come on a tray, three and then four, and each fits its own slot only.
class RobotAssembly : public MiniGamePopup {
 public:
  RobotAssembly(ActivityScene& hub, Callback onAssembled);

 private:
  void addPart(int number);
  void enter() override;
  void dealFirstParts();
  void showArmHint();
  void dealParts(int from, int to, double firstAfter);
  void countPart();

  Callback onAssembled_;
  Sprite& backdrop_ = addSprite("RobbatMatchBg.png", kScreenCentre);
  Sprite& trunk_ = addSprite("RobbatPopupMain.png", {310, 625}, {.z = 2});
  Sprite& tray_ = addSprite("RobbatPopupPanel.png", {320, -600}, {.hidden = true});
  std::vector<Piece> parts_;
  int GameCount = 0;  // parts fitted
  bool armHintDue_ = false;
};

}  // namespace daycare
