/*
 * Puts the girl into an activity and ties her eyes to its touches. Each handler sees to the eyes
 * first and then hands the touch to ActivityScene. The handlers may reach for the girl, so
 * addGirl() must have run before the first touch.
 */
#include "kit/figure/figure_scene.h"

namespace daycare {

BabyFigure& FigureScene::addGirl(const FigureVariant& variant, Layer& layer) {
  variant_ = variant;
  return girl_.emplace(assembleGirl(layer, variant.at, variant.hair, variant.face), variant.repertoire);
}

bool FigureScene::onTouchesBegan(const Touch& touch) {
  if (due(variant_.glancePauses)) girl().pauseGlance();
  return ActivityScene::onTouchesBegan(touch);
}

void FigureScene::onTouchesMoved(const Touch& touch) {
  if (variant_.eyesFollow && takesTouches()) girl().EyeFollow(touch);
  ActivityScene::onTouchesMoved(touch);
}

void FigureScene::onTouchesEnded(const Touch& touch) {
  if (due(variant_.glanceResumes)) girl().resumeGlance();
  ActivityScene::onTouchesEnded(touch);
}

}  // namespace daycare
