#include "kit/activity_scene.h"

#include "shell/application.h"

namespace daycare {

ActivityScene::ActivityScene(const Frame& frame)
    : panel_(add<SettingPanel>()),
      figureLayer_(addLayer()),
      uiLayer_(addLayer()),
      backdrop_(figureLayer_.addSprite(frame.backdrop, kScreenCentre)),
      arrow_(uiLayer_.add<TargetArrow>()),
      hand_(uiLayer_.add<HintHand>()),
      proxy_(uiLayer_.add<DragProxy>()),
      probe_(uiLayer_.add<HitProbe>(frame.probePicture)),
      bursts_(uiLayer_, frame.burstGlobalZ, frame.burstKinds) {
  setTouchEnabled(true);
  setUpdating(true);
}

void ActivityScene::offerTap(Node& item, Callback onTouched, int tag) {
  gestures_.offer({.item = item,
                   .tag = tag,
                   .onlyIf = [this](const Touch& touch) { return !onPanelButton(touch); },
                   .onBegin =
                       [this, &item, onTouched](const Touch&) {
                         gestures_.withdraw(item);
                         hand_.park();
                         onTouched();
                       }});
}

bool ActivityScene::takesTouches() const {
  return !backdrop_.hasActions() && !app().state.IsQuitBool && !busy_ && touchEnabled() &&
         director().input().enabled();
}

void ActivityScene::setToucheOff(double seconds, Deaf who) {
  if (who == Deaf::kEverything) {
    director().input().setEnabled(false);
  } else {
    setTouchEnabled(false);
  }
  scheduleOnce("setTouche", seconds, [this] { setTouche(); });
}

void ActivityScene::setTouche() {
  setTouchEnabled(true);
  director().input().setEnabled(true);
}

void ActivityScene::reward(Point at, const std::string& chime) {
  panel_.ShowSettingPanel();
  sparkle(at);
  playSound(chime);
}

void ActivityScene::CompletionCall() {
  panel_.OpenSettingPanel();
  panel_.ViewComplete();
  panel_.EnableNextButton();
}

bool ActivityScene::onTouchesBegan(const Touch& touch) {
  // The last finger may have left unnoticed; this one does not inherit what it held.
  if (takesTouches()) gestures_.release();
  orphaned_ = gestures_.underWay();
  if (takesTouches()) gestures_.begin(touch);
  return true;
}

void ActivityScene::onTouchesMoved(const Touch& touch) {
  if (takesTouches() && !orphaned_) gestures_.move(touch);
}

void ActivityScene::onTouchesEnded(const Touch& touch) {
  if (takesTouches() && !orphaned_) gestures_.lift(touch);
}

// A finger may leave while the gate is shut, or be taken away by the picker or the system. What it held must
// not hang in the air with the panel hidden, so it is let go as soon as the gate is open again.
void ActivityScene::update(double /*seconds*/) {
  if (!takesTouches() || (hasTouch() && !orphaned_)) return;
  orphaned_ = false;
  gestures_.release();
}

}  // namespace daycare
