/*
 * Builds the room and the chain of its games in one go, since furnishRoom() both adds the
 * furniture and answers the chain's entries. An entry binds the function that adds a game's popup
 * to the scene, so a popup is created only when its function is called.
 */
#include "activities/play/craft_puzzles.h"

#include "activities/play/jigsaw.h"
#include "activities/play/letter_matching.h"
#include "activities/play/size_sorting.h"

namespace daycare {

// PhotoIndex is declared before chain_ and so has its random value when furnishRoom() reads it.
// With the two members swapped, it would be read before it is set.
MiniGameView1::MiniGameView1()
    : ActivityScene({.backdrop = "MGMiniGameView1Bg.png", .probePicture = "More_AppBtn.png"}),
      chain_(*this, furnishRoom()) {}

// Answers the games in the order in which they are played.
std::vector<HubChain::Game> MiniGameView1::furnishRoom() {
  Layer& room = uiLayer();
  Sprite& box = room.addSprite("MGMiniGameBigBox.png", {275, 300});
  room.addSprite("MGMiniGameTable_1.png", fromRight(500, 132));
  Sprite& board = room.addSprite("MGMiniGameABCD.png", fromRight(499, 240));
  room.addSprite("MGMiniGameTable_2.png", fromLeft(128, 107));
  room.addSprite("MGMiniGamePaperCraft.png", fromLeft(144, 206));
  Sprite& photo = room.addSprite(numbered("MGMiniGamePuzzlePhoto_%d.png", PhotoIndex), {286, 863});

  return {{board, fromRight(528, 234), std::bind_front(&MiniGameView1::ABCPopupOpen, this), &board},
          {box, {210, 365}, std::bind_front(&MiniGameView1::BigPopupOpen, this), &box},
          {photo, {317, 865}, std::bind_front(&MiniGameView1::PuzzlePopupOpen, this), &photo}};
}

MiniGamePopup& MiniGameView1::ABCPopupOpen() { return add<ABCMatch>(*this); }

MiniGamePopup& MiniGameView1::BigPopupOpen() { return add<SmallBigGame>(*this); }

// Uses the number of the photo in the room: if that shows MGMiniGamePuzzlePhoto_2.png, the puzzle
// gets 2 too.
MiniGamePopup& MiniGameView1::PuzzlePopupOpen() { return add<PhotoPuzzle>(*this, PhotoIndex); }

}  // namespace daycare
