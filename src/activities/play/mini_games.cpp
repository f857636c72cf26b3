/*
 * Furnishes a room with three props and gives them to chain_, each with the function that opens
 * its game. Each popup gets a callback that carries its result back into the room: a new robot
 * picture, the lines between the pairs on the board, or the chosen paper craft.
 */
#include "activities/play/mini_games.h"

#include "activities/play/colour_match.h"
#include "activities/play/paper_craft.h"
#include "activities/play/robot_assembly.h"

namespace daycare {
namespace {

constexpr ColourBoard::Layout kSmallBoard{
    .thingsX = 120, .blobsX = 230, .rowsY = {205, 130, 55}, .scale = 0.4, .lineWidth = 7};

}  // namespace

// The members are initialised in the order the header declares them: colours_ before the board
// laid out from it, and the sprites before chain_, which is built from them.
MiniGameView::MiniGameView()
    : ActivityScene({.backdrop = "MiniGameViewBG.png"}),
      colours_(ColourBoard::ItemSet()),
      robot_(uiLayer().addSprite("MiniGameViewRobet.png", {490, 575})),
      board_(uiLayer().addSprite("MiniGameMacheBoard.png", {113, 644})),
      pairsOnBoard_(colours_.layOut(board_, kSmallBoard)),
      craftPaper_(uiLayer().addSprite("MiniGamePaperCraft.png", {178, 313})),
      finishedCraft_(uiLayer().addSprite("MiniGamePaperCraft_1.png", {168, 337}, {.hidden = true})),
      chain_(*this, {{robot_, {516, 511}, std::bind_front(&MiniGameView::RabbatPopupOpen, this), &robot_},
                     {board_, {168, 611}, std::bind_front(&MiniGameView::ColorMatchPopupOpen, this)},
                     {craftPaper_,
                      {198, 291},
                      std::bind_front(&MiniGameView::CraftPopupOpen, this),
                      &finishedCraft_}}) {
  robot_.addSprite("MiniGameViewRobetSedow.png", robot_.centre(), {.z = -1});
}

MiniGamePopup& MiniGameView::RabbatPopupOpen() {
  return add<RobotAssembly>(*this, [this] { robot_.setPicture("MiniGameViewRobet_1.png"); });
}

// The popup is given the same colours_ that laid out the small board.
MiniGamePopup& MiniGameView::ColorMatchPopupOpen() {
  return add<ColorMatch>(*this, colours_, [this] {
    for (const ColourPair& pair : pairsOnBoard_) pair.line.show();
  });
}

MiniGamePopup& MiniGameView::CraftPopupOpen() {
  return add<PaperCraft>(*this, [this](int design) {
    finishedCraft_.setPicture(numbered("MiniGamePaperCraft_%d.png", design));
    finishedCraft_.show();
  });
}

}  // namespace daycare
