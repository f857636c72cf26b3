/*
 * Declares the popup that takes one drawn design through its folds and then its painting.
 */
#pragma once

#include <functional>
#include <string>

#include "activities/play/paper_folds.h"
#include "kit/hub.h"
#include "kit/rubbing.h"

namespace daycare {

// A sheet of paper is folded into an animal, swipe by swipe, and then painted with a brush.
class PaperCraft : public MiniGamePopup {
 public:
  PaperCraft(ActivityScene& hub, std::function<void(int design)> onMade);

 private:
  static int CraftItemSet();
  std::string pictureAfter(int steps) const;
  int foldCount() const { return static_cast<int>(design_.folds.size()); }
  // Valid only while GameCount is below foldCount(), as the index is not checked here.
  const Fold& nextFold() const { return design_.folds[GameCount]; }

  void enter() override;
  void ArrowAnimation();
  void startSwipe();
  void followSwipe(const Touch& touch);
  void endSwipe(const Touch& touch);
  void makeFold();

  void offerBrush();
  void hintBrush();
  void paint();
  void finishPainting();

  std::function<void(int design)> onMade_;
  // Must stay above design_, and both above the sprites: members are built in this order, and the
  // first pictures are chosen from the design number and the fold count.
  const int CraftDesign = CraftItemSet();
  const PaperDesign& design_ = paperDesign(CraftDesign);
  int GameCount = 0;  // folds made
  Sprite& backdrop_ = addSprite("CraftMiniGameBG.png", kScreenCentre);
  Sprite& paper_;
  Sprite& paintedFigure_;
  Sprite& brush_;
  Sprite& foldArrow_;
  Sprite& swipeArea_;
  OpacityTimer brushSound_{"cream.mp3", 1.12};
};

}  // namespace daycare
