/*
 * Declares the cake stage and the records that drive it. A Step is fixed data from the recipe; its
 * Places become Ingredients once ToolEntryEffect has made their sprites.
 */
#pragma once

#include <vector>

#include "activities/dress/birthday_tools.h"
#include "kit/rubbing.h"
#include "kit/step_sequencer.h"

namespace daycare {

// The birthday's second stage, in the kitchen: three sponges, each iced; three kinds of fruit; four
// trimmings.
class CakeLayer : public Layer {
 public:
  CakeLayer(ActivityScene& scene, Callback onDone);

 private:
  struct Places {
    Point home;      // on the tray
    Point CakeSlot;  // on the cake
  };

  // Copying one copies references, not sprites, so a callback may hold its own copy after onTray_
  // is cleared.
  struct Ingredient {
    Sprite& tool;
    Sprite& piece;
    Point home;
    Point CakeSlot;
  };

  struct Step {
    // Called once for each ingredient of the step, not once for the step.
    void (CakeLayer::*offer)(const Ingredient&);
    int picture;
    std::vector<Places> ingredients;
  };

  std::vector<Callback> recipe();
  void ToolEntryEffect(const Step& step);
  void endStep();
  birthday::Placing placing(const Ingredient& ingredient);

  void offerFirstSponge(const Ingredient& sponge);
  void offerSponge(const Ingredient& sponge);
  birthday::Placing stacking(const Ingredient& sponge);
  void offerCream(const Ingredient& bag);
  void spread(const Ingredient& bag, Sprite& cream);
  void offerFruit(const Ingredient& fruit);
  void calmTools();
  bool hopNextTool();
  void offerTrimming(const Ingredient& trimming);
  void offerCrown(const Ingredient& crown);
  void offerDoneButton();
  void close();

  ActivityScene& scene_;
  Callback onDone_;
  ToolTray& CakeTray;
  Sprite& guide_;
  ParticleSystem& pieceBurst_;
  // recipe() runs here, before the members below exist. It may capture this but must not read
  // them.
  StepSequencer CakeStep{recipe()};
  std::vector<Ingredient> onTray_;
  // Null until the first sponge is offered.
  Sprite* topSponge_ = nullptr;
  Sprite* frontCherry_ = nullptr;
  int tiers_ = 0;
  OpacityTimer creamSound_{"cream.mp3", 0.5};
};

}  // namespace daycare
