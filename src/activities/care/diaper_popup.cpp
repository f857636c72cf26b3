/*
 * Shows a diaper and takes three swipes in a fixed order, changing its picture after each good
 * one. folds_ counts the folds made and picks the one to offer, so a failed swipe simply offers
 * the same fold again. After the last fold the popup reports to its owner and shrinks.
 */
#include "activities/care/diaper_popup.h"

#include <array>
#include <cmath>

namespace daycare {
namespace {

struct Fold {
  Point start;
  Point direction;
  double arrowRotation;

  // More than 50 units the right way, with less than 100 of drift.
  bool madeBy(Point swipe) const {
    // The dot product gives the way along the fold, the cross product the drift. For the fold to
    // the right, a swipe of (80, 30) gives 80 along and -30 across and counts; (-80, 30) gives -80
    // along and does not.
    const float along = swipe.x * direction.x + swipe.y * direction.y;
    const float across = swipe.x * direction.y - swipe.y * direction.x;
    return along > 50 && std::abs(across) < 100;
  }
};

constexpr std::array<Fold, 3> kFolds{{
    {{315, 428}, {0, 1}, 0},
    {{490, 765}, {-1, 0}, -90},
    {{158, 760}, {1, 0}, 90},
}};

}  // namespace

DiaperPopup::DiaperPopup(ActivityScene& scene, Callback onFolded)
    : Layer(layerOffset(), {.z = 5, .scale = 0}), scene_(scene), onFolded_(std::move(onFolded)) {
  run(delay(0.3), sound("pop up Window open.mp3"));
  run(popOpen());
  offerFold(0.7);
}

void DiaperPopup::offerFold(double hintAfter) {
  // folds_ must be below 3 here; endSwipe closes the popup instead of offering a fourth fold.
  const Fold& fold = kFolds[folds_];
  hintArrow_.arrange(fold.start, {.rotation = fold.arrowRotation, .hidden = true});
  hintArrow_.run(delay(hintAfter), appear(),
                 forever(moveTo(1, fold.start + fold.direction * 100), place(fold.start)));
  swipeZone_.arrange(fold.start, {.scale = 2.5, .rotation = fold.arrowRotation, .hidden = true});
  scene_.gestures().offer({.item = swipeZone_,
                           .onBegin =
                               [this](const Touch&) {
                                 scene_.panel().HideSettingPanel();
                                 hintArrow_.stopActions();
                                 hintArrow_.hide();
                               },
                           .onRelease = [this](const Touch& touch) { endSwipe(touch); }});
}

void DiaperPopup::endSwipe(const Touch& touch) {
  scene_.panel().ShowSettingPanel();
  if (kFolds[folds_].madeBy(touch.location - touch.start)) {
    ++folds_;
    // Pictures count from 1, so the first fold shows number 2 and the last number 4.
    diaper_.setPicture(numbered("Dyper_Animation_%d.png", folds_ + 1));
    stars_.restartAt(background_.position());
    playSound("particle 1.mp3");
  }
  folds_ < std::ssize(kFolds) ? offerFold(0.3) : close();
}

void DiaperPopup::close() {
  scene_.gestures().withdraw(swipeZone_);
  diaper_.run(delay(0.3), squeeze(0.3, 1.2, 0), sound("pop up Window close.mp3"),
              [this] { run(scaleTo(0.2, 0)); });
  // Called as the closing begins, not when it is over: the owner has to wait kClosingSeconds if it
  // needs the popup out of the way.
  onFolded_();
}

}  // namespace daycare
