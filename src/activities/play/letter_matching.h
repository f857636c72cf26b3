#pragma once

#include <vector>

#include "kit/hub.h"

namespace daycare {

// Four capitals on a board; their small letters are carried from a tray into the slots beside them.
class ABCMatch : public MiniGamePopup {
 public:
  explicit ABCMatch(ActivityScene& hub);

 private:
  struct Row {
    Sprite& slot;
    Sprite& trayLetter;
    Point hintStart;
  };

  Row addRow(float y, int letter, int trayPlace);
  void enter() override;
  void dealLetters();
  void hintFirstLetter();
  void countLetter();

  Sprite& tray_;
  std::vector<Row> rows_;
  int GameCount = 0;  // letters placed
};

}  // namespace daycare
