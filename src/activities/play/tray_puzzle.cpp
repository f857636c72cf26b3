#include "activities/play/tray_puzzle.h"

namespace daycare {
namespace {

// How long a piece waits before it pops in.
double turnOf(int index) { return 0.4 + 0.2 * index; }

// The hand reaches up to the first piece from the corner of the screen, so that it covers no other piece.
constexpr int kReachingUp = 30;

}  // namespace

TrayPuzzle::TrayPuzzle(ActivityScene& room, const std::string& backdrop, FirstHint hint)
    : MiniGamePopup(room),
      hint_(hint),
      tray_(addSprite("ClockPopupPanel.png", {320, -600}, {.z = 1, .hidden = true})) {
  addSprite(backdrop, {320, 605});
}

Piece TrayPuzzle::addPiece(const std::string& thumbnail, Point onTray, const std::string& picture,
                           Sprite& place) {
  place.setTag(++places_);
  return {.thumbnail = tray_.addSprite(thumbnail, onTray, {.scale = 0, .hidden = true}),
          .picture = picture,
          .slot = place,
          .onLanded = [&place, picture] { place.setPicture(picture); },
          .onPlaced =
              [this] {
                if (--piecesLeft_ == 0) trayEmptied();
              }};
}

void TrayPuzzle::enter() {
  tray_.run(appear(), slideIn(0.3, fromBottom(320, 100)), [this] { dealFirstPieces(); });
}

// None may be taken until the last is there.
void TrayPuzzle::dealFirstPieces() {
  for (const Piece& piece : firstPieces_) {
    piece.thumbnail.run(appear(), delay(turnOf(piecesLeft_++)), popIn(), [this, &piece] {
      if (&piece == &firstPieces_.back()) offerFirstPieces();
    });
  }
}

void TrayPuzzle::offerFirstPieces() {
  for (const Piece& piece : firstPieces_) offerPiece(hub(), piece);
  const Node& first = firstPieces_.front().thumbnail;
  const Point start = hub().uiLayer().toLocal(first.parent()->toWorld(first.position()));
  hub().hand().slide(start, hint_.to, 2, kReachingUp, hint_.rotation);
}

void TrayPuzzle::dealMore(const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) dealPiece(hub(), piece, turnOf(piecesLeft_++));
}

}  // namespace daycare
