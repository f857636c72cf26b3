#include "activities/play/jigsaw.h"

#include <array>

#include "kit/slot_puzzle.h"

namespace daycare {
namespace {

constexpr int kPieces = 12;
constexpr int kBatch = 3;

// The centres of the pictures, knobs included, which is why they do not line up.
constexpr std::array<Point, kPieces> kSlots{{
    {136, 692},
    {258, 694},
    {392, 682},
    {496, 694},  // top row
    {150, 546},
    {256, 546},
    {366, 547},
    {483, 547},  // middle row
    {137, 399},
    {258, 399},
    {390, 412},
    {494, 399},  // bottom row
}};
constexpr std::array<Point, kBatch> kTrayPlaces{{{102, 120}, {295, 150}, {484, 114}}};

}  // namespace

PhotoPuzzle::PhotoPuzzle(ActivityScene& hub, int photo)
    : MiniGamePopup(hub), photo_(photo), GameOrder(kPieces) {
  addSprite("MGMiniPuzzlePopupBg.png", kScreenCentre);
  addSprite("MGPuzzleBox.png", {315, 525});
  for (int i = 0; i < kPieces; ++i) {
    pieces_.push_back(&addSprite(numbered("MGPuzzleMainPices_%d_%d.png", photo_, i + 1), kSlots[i]));
  }
}

void PhotoPuzzle::enter() {
  playSound("Panel Exit.mp3");
  for (int i = 0; i < kPieces; ++i)
    pieces_[i]->run(moveTo(0.3, kTrayPlaces[i % kBatch]), place(OffscreenPoint));
  run(delay(0.3), [this] {
    dealBatch(0.2);
    hintUntilOneIsPlaced();
  });
}

void PhotoPuzzle::dealBatch(double firstAfter) {
  for (int i = 0; i < kBatch; ++i) deal(GameOrder.drawAndUse(), kTrayPlaces[i], firstAfter + 0.2 * i);
}

void PhotoPuzzle::deal(int number, Point trayPlace, double after) {
  Sprite& piece = *pieces_[number - 1];
  Sprite& thumbnail =
      addSprite(numbered("MGPuzzleThumbPices_%d_%d.png", photo_, number), trayPlace, {.scale = 0});
  const auto takeGuideAway = [this, &piece] {
    DropGuide::clear(piece);
    piece.setPosition(OffscreenPoint);
    hintUntilOneIsPlaced();
  };
  dealPiece(hub(),
            {.thumbnail = thumbnail,
             .picture = piece.file(),
             .slot = piece,
             .onPickUp = [&piece, number] { DropGuide::showAt(piece, kSlots[number - 1]); },
             .onLanded = [&piece] { DropGuide::clear(piece); },
             .onPlaced = [this] { countPiece(); },
             .onReturned = takeGuideAway},
            after);
}

// The hand shows the way from the tray to the board; the grey guide shows the place.
void PhotoPuzzle::hintUntilOneIsPlaced() {
  if (GameCount == 0) hub().hand().slide({126, 108}, {296, 558}, 1, -60, -60);
}

void PhotoPuzzle::countPiece() {
  ++GameCount;
  if (GameCount == kPieces) {
    solved();
  } else if (GameCount % kBatch == 0) {
    dealBatch(0.4);
  }
}

}  // namespace daycare
