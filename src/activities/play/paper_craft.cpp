/*
 * Takes one design from a flat sheet to a painted figure. enter() offers a single swipe gesture,
 * and each swipe is measured against the rules of the next fold: makeFold() then advances the
 * paper, or ArrowAnimation() shows the arrow again. GameCount is the shared state, as it picks
 * both the rules and the picture. After the last fold the brush takes over from the swipes, and
 * finishPainting() reports the design.
 */
#include "activities/play/paper_craft.h"

#include "kit/no_repeat_pool.h"
#include "shell/application.h"

namespace daycare {
namespace {

constexpr const char* kArrowPicture = "Dyper_Animation_Arrow.png";
constexpr Point kBrushHome{180, 175};
constexpr Point kBrushAway = kBrushHome + EntryOffset::kFarBelow;
constexpr Point kBristles{-50, 100};
constexpr RubFill kPaint{.step = 2, .threshold = 250, .snaps = false};

// The pool is kept by the application, so designs drawn for earlier popups still count. Its
// numbers must start at 1, as paperDesign() subtracts 1 to find the row.
struct MadeDesigns {
  NoRepeatPool CraftBool{kPaperDesigns};
};

}  // namespace

PaperCraft::PaperCraft(ActivityScene& hub, std::function<void(int design)> onMade)
    : MiniGamePopup(hub),
      onMade_(std::move(onMade)),
      paper_(addSprite(pictureAfter(0), kScreenCentre)),
      paintedFigure_(addSprite(pictureAfter(foldCount() + 1), kScreenCentre, {.opacity = 0})),
      // Hidden while it waits: below a popup that is still small, it would be in view.
      brush_(addSprite("CraftMiniGameBrush.png", kBrushAway, {.hidden = true})),
      foldArrow_(addSprite(kArrowPicture, {}, {.hidden = true})),
      swipeArea_(addSprite(kArrowPicture, {}, {.hidden = true})) {}

int PaperCraft::CraftItemSet() { return app().remembered<MadeDesigns>().CraftBool.drawAndUse(); }

// Each fold is a step, and the painting is the last.
std::string PaperCraft::pictureAfter(int steps) const {
  // Pictures count from 1: with 4 folds the paper goes through 1 to 5, and the painted figure,
  // after step 5, is picture 6.
  return numbered("PaperCraftIm_%d_%d.png", CraftDesign, steps + 1);
}

void PaperCraft::enter() {
  hub().gestures().offer({.item = swipeArea_,
                          .onlyIf = [this](const Touch& touch) { return !hub().onPanelButton(touch); },
                          .onBegin = [this](const Touch&) { startSwipe(); },
                          .onMove = [this](const Touch& touch) { followSwipe(touch); },
                          .onRelease = [this](const Touch& touch) { endSwipe(touch); }});
  ArrowAnimation();
  hub().hand().slide(design_.hintFrom, design_.hintTo, 1, -60, -60);
}

void PaperCraft::ArrowAnimation() {
  const Fold& fold = nextFold();
  // The touch area is the same arrow, unseen and 2.5 times as large, so a finger may start beside
  // the visible one.
  swipeArea_.arrange(fold.arrowStart, {.scale = 2.5, .rotation = fold.arrowRotation, .hidden = true});
  foldArrow_.arrange(fold.arrowStart, {.rotation = fold.arrowRotation, .hidden = true});
  foldArrow_.run(delay(0.7), appear(), forever(moveTo(1, fold.arrowEnd), place(fold.arrowStart)));
}

void PaperCraft::startSwipe() {
  hub().hand().park();
  hub().panel().HideSettingPanel();
  foldArrow_.stopActions();
  foldArrow_.hide();
}

void PaperCraft::followSwipe(const Touch& touch) {
  const Point swipe = touch.location - touch.start;
  const Fold& fold = nextFold();
  const bool cancelled = fold.cancelledBy(swipe);
  if (!cancelled && !fold.completedBy(swipe)) return;

  // The swipe is closed before the fold is made: once GameCount grows, nextFold() gives other
  // rules, and this finger's whole travel would be measured against them.
  hub().gestures().finish();
  hub().panel().ShowSettingPanel();
  // Taking off the last delta gives the swipe as it stood one move ago.
  const bool folded = !cancelled || fold.completedBetween(swipe - touch.delta(), swipe);
  folded ? makeFold() : ArrowAnimation();
}

void PaperCraft::endSwipe(const Touch& touch) {
  hub().panel().ShowSettingPanel();
  if (nextFold().asLongAsArrow(touch.location - touch.start)) return makeFold();
  hub().lockNode().run(delay(0.3), [this] { ArrowAnimation(); });
}

void PaperCraft::makeFold() {
  hub().InputLock(0.5);
  paper_.setPicture(pictureAfter(++GameCount));
  hub().reward(design_.foldSparkle);
  if (GameCount < foldCount()) {
    ArrowAnimation();
    return;
  }
  // No rules are left now: nextFold() would read past the last fold, so the swipe area must be
  // withdrawn.
  hub().gestures().withdraw(swipeArea_);
  brush_.run(appear(), slideIn(0.3, kBrushHome), [this] { offerBrush(); });
}

void PaperCraft::offerBrush() {
  hub().probe().setScale(0.6);
  hub().drag().offer({.item = brush_,
                      .tip = kBristles,
                      .pickUpSound = "",
                      .toolReturn = ToolReturn::whoosh(),
                      .onPickUp = [this] { brush_.setGlobalZ(1); },
                      .onMove = [this](const Touch&) { paint(); },
                      .onReturned =
                          [this] {
                            brush_.setGlobalZ(0);
                            hintBrush();
                          }});
  hintBrush();
}

void PaperCraft::hintBrush() { hub().hand().slide({225, 158}, {365, 461}, 1, -60, -60); }

void PaperCraft::paint() {
  if (!hub().probe().meets(paintedFigure_)) return;
  brushSound_.play();
  if (kPaint.rub(paintedFigure_)) finishPainting();
}

void PaperCraft::finishPainting() {
  hub().drag().finish(0.6);
  // Silence comes first, or it would cut off the sounds started below.
  audio().stopAllEffects();
  hub().reward(design_.paintSparkle);
  playSound("Sparkle68.mp3");
  hub().panel().play_vocal();
  // onPickUp raised the brush, and here it goes home by its own moves, so it is lowered as
  // onReturned would do.
  brush_.setGlobalZ(0);
  brush_.run(moveTo(0.3, kBrushHome), delay(0.3), moveTo(0.3, kBrushAway), vanish(), [this] {
    onMade_(CraftDesign);
    solved();
  });
}

}  // namespace daycare
