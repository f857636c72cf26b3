#pragma once

#include "activities/play/colour_board.h"
#include "kit/hub.h"

namespace daycare {

// A room with three games, played in turn: the robot, the colour board, the paper craft.
class MiniGameView : public ActivityScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<MiniGameView>(); }
  MiniGameView();

 private:
  MiniGamePopup& RabbatPopupOpen();
  MiniGamePopup& ColorMatchPopupOpen();
  MiniGamePopup& CraftPopupOpen();

  const ColourBoard colours_;
  Sprite& robot_;
  Sprite& board_;
  const ColourBoard::Pairs pairsOnBoard_;
  Sprite& craftPaper_;
  Sprite& finishedCraft_;
  HubChain chain_;
};

}  // namespace daycare
