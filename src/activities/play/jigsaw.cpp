#include "activities/play/jigsaw.h"

#include <algorithm>
#include <array>

#include "kit/slot_puzzle.h"

namespace daycare {
namespace {

constexpr int kPieces = 12;
constexpr int kBatch = 3;
constexpr int kPlacedTag = 20;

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

// On its way to the middle of the board the hand brushes most slots. To the others it has to go itself.
Point hintEndFor(int piece) {
  constexpr std::array kOutOfTheWay{1, 2, 4, 8, 12};
  return std::ranges::count(kOutOfTheWay, piece) > 0 ? kSlots[piece - 1] : Point{296, 558};
}

}  // namespace

PhotoPuzzle::PhotoPuzzle(ActivityScene& hub, int photo)
    : MiniGamePopup(hub), photo_(photo), GameOrder(kPieces) {
  addSprite("MGMiniPuzzlePopupBg.png", kScreenCentre);
  addSprite("MGPuzzleBox.png", {315, 525});
  for (int i = 0; i < kPieces; ++i) {
    pieces_.push_back(&addSprite(numbered("MGPuzzleMainPices_%d_%d.png", photo_, i + 1), kSlots[i]));
    pieces_.back()->setTag(i + 1);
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
  for (int i = 0; i < kBatch; ++i) {
    const int number = GameOrder.drawAndUse();
    deal(number, kTrayPlaces[i], firstAfter + 0.2 * i);
    if (i == 0) hintEnd_ = hintEndFor(number);
  }
}

void PhotoPuzzle::deal(int number, Point trayPlace, double after) {
  Sprite& piece = *pieces_[number - 1];
  Sprite& thumbnail =
      addSprite(numbered("MGPuzzleThumbPices_%d_%d.png", photo_, number), trayPlace, {.scale = 0});
  // While it is held, the piece stands at its slot as a pale ghost of its shape.
  const auto showGuide = [&piece, number] {
    DropGuide::showAt(piece, kSlots[number - 1]);
    piece.setPicture(numbered("MGPuzzleGuidePieces_%d.png", number));
  };
  const auto takeGuideAway = [this, &piece, picture = piece.file()] {
    DropGuide::clear(piece);
    piece.setPicture(picture);
    piece.setPosition(OffscreenPoint);
    hintUntilOneIsPlaced();
  };
  const auto settle = [&piece, picture = piece.file()] {
    DropGuide::clear(piece);
    piece.setPicture(picture);
    piece.setTag(kPlacedTag);
  };
  dealPiece(hub(),
            {.thumbnail = thumbnail,
             .picture = piece.file(),
             .slot = piece,
             .onPickUp = showGuide,
             .onLanded = settle,
             .onPlaced = [this] { countPiece(); },
             .onReturned = takeGuideAway},
            after);
}

void PhotoPuzzle::hintUntilOneIsPlaced() {
  if (GameCount == 0) hub().hand().slide({126, 108}, hintEnd_, 1, -60, -60);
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
