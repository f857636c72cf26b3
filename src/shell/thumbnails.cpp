/*
 * Fills a scroll view with one thumbnail per list position and turns a tap on one into the start
 * of its activity. onTouchesEnded finds the position under the finger and hands it to
 * StartSequence, which records the choice and engages the shared lock before the press is played,
 * so that a second tap cannot start another activity meanwhile.
 */
#include "shell/thumbnails.h"

#include <utility>

#include "shell/activity_order.h"

namespace daycare {

Thumbnail::Thumbnail(int position, const Look& look)
    : Sprite(numbered("LS_Levels_%d.png", app().state.FireLevelValue[position])) {
  arrange({}, look);
  if (LevelValue(position) > 0 || app().state.FireLevelValue[position] == 0) return;
  addSprite("NewTag_1.png", {55, 269}, {.globalZ = look.globalZ})
      .run(forever(animate(0.16, frames("NewTag_%d.png", 1, 3))));
}

Thumbnails::Thumbnails(ScrollView& view, TapLock& lock, Manner manner)
    : view_(view), lock_(lock), manner_(std::move(manner)) {
  // Positions count from 1, so slot 0 of the array stays null and at(0) must not be asked for.
  for (int position = 1; position <= Total_Level; ++position) {
    thumbnails_[position] = &view.content().add<Thumbnail>(position, manner_.look);
  }
  setGlobalZ(manner_.look.globalZ);
  setTouchEnabled(true);
}

void Thumbnails::showOff(double from, double to) {
  view_.setOffset(from);
  run(delay(0.3), [this, to] { view_.scrollTo(to, 1, Ease::kExponentialOut); });
}

void Thumbnails::onTouchesEnded(const Touch& touch) {
  if (lock_.engaged() || !touch.isTap() || !view_.isUnder(touch)) return;
  for (int position = 1; position <= Total_Level; ++position) {
    if (at(position).isUnder(touch) && hasActivity(position)) return StartSequence(position);
  }
}

void Thumbnails::StartSequence(int position) {
  chooseActivity(position);
  lock_.engage(2);
  playSound("puzzle_success.mp3");
  if (manner_.onChosen) manner_.onChosen(at(position));
  const auto announce = [position] {
    setViewDone(position, false);
    logActivity(Moment::kStart);
  };
  const auto switchOver = [this] {
    if (manner_.beforeSwitch) manner_.beforeSwitch();
    ReplaceView();
  };
  // These steps run after this method has returned, which is why announce holds the position by
  // value. The switch comes after 0.2 + 0.2 + 0.1 seconds, well within the two seconds of the
  // lock.
  at(position).run(squeeze(0.2, manner_.pressedScale, manner_.look.scale), announce, delay(0.1), switchOver);
}

}  // namespace daycare
