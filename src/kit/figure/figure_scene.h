#pragma once

#include <optional>

#include "kit/activity_scene.h"
#include "kit/figure/baby_figure.h"

namespace daycare {

// When, in the handling of a touch, something happens.
enum class AtGate { kBefore, kAfter, kNever };

// How the girl is in one activity.
struct FigureVariant {
  Point at;
  Hair hair = Hair::kCommon1;
  BodyLevel face = kFaceBehindArms;
  std::vector<Reaction> repertoire = Repertoire::standard();
  AtGate glancePauses = AtGate::kBefore;   // on touch-down
  AtGate glanceResumes = AtGate::kBefore;  // on touch-up
  bool eyesFollow = true;
};

// An activity with the girl in it. Her eyes take part in every touch.
class FigureScene : public ActivityScene {
 public:
  using ActivityScene::ActivityScene;

  BabyFigure& girl() { return *girl_; }

  void EyeBallAnimationCharcter() { girl().EyeBallAnimationCharcter(); }
  void BabyGirlSound() { girl().BabyGirlSound(); }
  void MouthAnimation(Mouth mouth) { girl().MouthAnimation(mouth); }
  void CharcterAnimation() { girl().CharcterAnimation(); }
  void StopAnimation() { girl().StopAnimation(); }

 protected:
  // Puts her into the figure layer, in front of what is there so far. Called once, while the scene is built.
  BabyFigure& addGirl(const FigureVariant& variant) { return addGirl(variant, figureLayer()); }
  BabyFigure& addGirl(const FigureVariant& variant, Layer& layer);

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  bool due(AtGate when) const {
    return when == AtGate::kBefore || (when == AtGate::kAfter && takesTouches());
  }

  FigureVariant variant_;
  std::optional<BabyFigure> girl_;
};

}  // namespace daycare
