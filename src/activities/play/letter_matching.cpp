#include "activities/play/letter_matching.h"

#include <algorithm>
#include <array>

#include "kit/no_repeat_pool.h"
#include "kit/slot_puzzle.h"

namespace daycare {
namespace {

constexpr int kLettersInAlphabet = 26;
constexpr std::array<float, 4> kRowHeights{945, 770, 595, 420};
constexpr Point kHintAtFirstSlot{451, 922};

struct TrayPlace {
  Point onTray;
  Point hintStart;  // its height counts from the bottom of the screen, as the tray's does
};

constexpr std::array<TrayPlace, 4> kTrayPlaces{{
    {{269, 154}, {111, 102}},
    {{419, 113}, {266, 85}},
    {{570, 161}, {406, 116}},
    {{711, 120}, {555, 79}},
}};

}  // namespace

ABCMatch::ABCMatch(ActivityScene& hub)
    : MiniGamePopup(hub),
      // While the popup is small, a tray waiting below it would be on screen.
      tray_(addSprite("MGABCMatchPanle.png", {320, -600}, {.z = 1, .hidden = true})) {
  addSprite("MGABCMatchBg.png", kScreenCentre);
  NoRepeatPool LetterList(kLettersInAlphabet);
  NoRepeatPool GameOrder(kTrayPlaces.size());
  for (const float y : kRowHeights) {
    const int letter = LetterList.drawAndUse();
    rows_.push_back(addRow(y, letter, GameOrder.drawAndUse()));
    rows_.back().slot.setTag(static_cast<int>(rows_.size()));
  }
}

ABCMatch::Row ABCMatch::addRow(float y, int letter, int trayPlace) {
  const TrayPlace& place = kTrayPlaces[trayPlace - 1];
  const double tilt = randomInt(-10, 10);
  addSprite(numbered("MGABCAlphaBig_%d.png", letter), {185, y});
  addSprite("MGABCMatchArrow.png", {300, y});
  return {.slot = addSprite(numbered("MGABCAlphaHint_%d.png", letter), {415, y}),
          .trayLetter = tray_.addSprite(numbered("MGABCAlphaSmall_%d.png", letter), place.onTray,
                                        {.scale = 0, .rotation = tilt}),
          .hintStart = fromBottom(place.hintStart.x, place.hintStart.y)};
}

void ABCMatch::enter() {
  tray_.show();
  tray_.run(slideIn(0.3, fromBottom(320, 100)), [this] { dealLetters(); });
}

void ABCMatch::dealLetters() {
  double after = 0.2;
  for (const Row& row : rows_) {
    after += 0.2;
    dealPiece(hub(),
              {.thumbnail = row.trayLetter,
               .picture = row.trayLetter.file(),
               .slot = row.slot,
               .onLanded = [&row] { row.slot.setPicture(row.trayLetter.file()); },
               .onPlaced = [this] { countLetter(); },
               .onReturned = [this] { hintFirstLetter(); }},
              after);
  }
  run(delay(after + 0.2), [this] { hintFirstLetter(); });
}

// Only while the tray is full: a quick child has a letter in her hand before the last one has popped in.
void ABCMatch::hintFirstLetter() {
  if (!std::ranges::all_of(rows_, [](const Row& row) { return row.trayLetter.visible(); })) return;
  hub().hand().slide(rows_.front().hintStart, kHintAtFirstSlot, 2, -60, -60);
}

void ABCMatch::countLetter() {
  if (++GameCount == std::ssize(rows_)) solved();
}

}  // namespace daycare
