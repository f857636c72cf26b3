#pragma once

#include <string>
#include <vector>

#include "kit/hub.h"
#include "kit/slot_puzzle.h"

namespace daycare {

// A puzzle of the play room: a tray brings pieces, and each fits its own place only.
class TrayPuzzle : public MiniGamePopup {
 protected:
  // The hand shows the way from the first piece to here.
  struct FirstHint {
    Point to;
    int rotation;
  };

  TrayPuzzle(ActivityScene& room, const std::string& backdrop, FirstHint hint);

  // A piece for `place`, which is tagged with the next number and shows `picture` once it is filled. The
  // piece waits on the tray, unseen.
  Piece addPiece(const std::string& thumbnail, Point onTray, const std::string& picture, Sprite& place);
  // These pop in one by one, and may be taken at once.
  void dealMore(const std::vector<Piece>& pieces);
  // Every piece that was dealt is in its place.
  virtual void trayEmptied() = 0;

  std::vector<Piece> firstPieces_;  // come in with the tray

 private:
  void enter() override;
  void dealFirstPieces();
  void offerFirstPieces();

  FirstHint hint_;
  Sprite& tray_;
  int places_ = 0;
  int piecesLeft_ = 0;  // dealt, and not yet in their places
};

}  // namespace daycare
