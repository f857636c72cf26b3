/*
 * Builds the picker grid over a paused activity and offers two ways out of it. Closing pops the
 * scene and returns to the activity, while choosing a thumbnail switches to another one. The
 * constructor pauses all sound effects, so both ways resume them.
 */
#include "shell/activity_picker.h"

#include "bridge/java_calls.h"
#include "shell/activity_order.h"
#include "shell/list_slider.h"
#include "shell/music.h"
#include "shell/thumbnails.h"

namespace daycare {
namespace {

constexpr int kColumns = 3;
// Rounds up, so that a last row that is not full still counts: 14 activities in 3 columns need 5
// rows.
constexpr int kRows = (Total_Level + kColumns - 1) / kColumns;
constexpr ListSlider::Layout kSlider{
    .track = {600, 460}, .knobY = 695, .lowest = 230, .highest = 695, .travel = 465};

// Slots count from 0, at the top left.
constexpr Point slot(int index) {
  // Index 4 is the second column of the second row; with 5 rows it lies at {305, 730}.
  return {125.0 + 180 * (index % kColumns), 100.0 + 210 * (kRows - 1 - index / kColumns)};
}

void returnToActivity() {
  audio().resumeAllEffects();
  director().popScene();
}

// Unlike a return, a switch also starts the background music afresh.
void leaveActivity() {
  audio().resumeAllEffects();
  restartBackgroundMusic();
}

}  // namespace

PlayareaPopupLevel::PlayareaPopupLevel() {
  director().pictures().purge();
  audio().pauseAllEffects();
  fillFrame();
  setTouchEnabled(true);
}

void PlayareaPopupLevel::fillFrame() {
  const Size window{frame_.size().width, frame_.size().height - 80};
  auto& view = frame_.add<ScrollView>(ScrollView::Direction::kVertical, window, Point{0, 40});
  auto& thumbnails = frame_.add<Thumbnails>(
      view, lock_,
      Thumbnails::Manner{.look = {.scale = 0.62}, .pressedScale = 0.52, .beforeSwitch = leaveActivity});
  for (int index = 0; const int position : LeastPlayedFirst())
    thumbnails.at(position).setPosition(slot(index++));
  // Slot 0 is in the top row, so its y gives the height; 105 is half the distance between rows.
  view.setContentSize({window.width, slot(0).y + 105});
  thumbnails.showOff(0, -view.range());
  layer_.add<ListSlider>(view, lock_, kSlider);
}

bool PlayareaPopupLevel::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged()) return false;
  if (moreGamesButton_.isUnder(touch)) {
    lock_.press(moreGamesButton_, 0.6, Plovix::showMoreApps);
  } else if (closeButton_.isUnder(touch)) {
    lock_.click(2);
    // The scene is popped only after the squeeze has played; the lock taken above covers that
    // time.
    closeButton_.run(squeeze(0.1, 0.9), returnToActivity);
  }
  return true;
}

}  // namespace daycare
