#pragma once

#include "kit/hub.h"

namespace daycare {

// The craft puzzles: a letter board, a toy box and a photo open their games one after another.
class MiniGameView1 : public ActivityScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<MiniGameView1>(); }
  MiniGameView1();

 private:
  std::vector<HubChain::Game> furnishRoom();

  MiniGamePopup& ABCPopupOpen();
  MiniGamePopup& BigPopupOpen();
  MiniGamePopup& PuzzlePopupOpen();

  int PhotoIndex = randomInt(1, 3);
  HubChain chain_;
};

}  // namespace daycare
