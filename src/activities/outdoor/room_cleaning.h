/*
 * Keeps the room, its arrows, the chores and the step sequencer together as members of one scene.
 * The chores share the one room and the one set of arrows, and each gets a callback that moves the
 * sequencer on.
 */
#pragma once

#include "activities/outdoor/litter_chore.h"
#include "activities/outdoor/room_decoration.h"
#include "activities/outdoor/rubbing_chore.h"
#include "activities/outdoor/tidying_chore.h"
#include "kit/figure/figure_scene.h"
#include "kit/step_sequencer.h"

namespace daycare {

// A messy room is cleaned in seven chores, lit and decorated; then the girl comes in.
class RoomCleaning : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<RoomCleaning>(); }
  RoomCleaning();

 private:
  void ToolEffect() { CleaningStep.ToolEffect(); }
  Callback nextStep();
  void offerLamp();
  void lightRoom();
  void bringGirlIn();
  void complete();

  // Members are built in the order of their declaration, so room_ and arrows_ must stay above the
  // chores, whose constructors already use them to find their sprites.
  Room room_{*this};
  RoomArrows arrows_{uiLayer()};
  RubbingChore dusting_{*this, room_, arrows_, RubbingChore::kDuster, nextStep()};
  LitterChore binning_{*this, room_, arrows_, nextStep()};
  RubbingChore sponging_{*this, room_, arrows_, RubbingChore::kSponge, nextStep()};
  TidyingChore tidying_{*this, room_, arrows_, nextStep()};
  RubbingChore mopping_{*this, room_, arrows_, RubbingChore::kMop, nextStep()};
  RubbingChore scrubbing_{*this, room_, arrows_, RubbingChore::kRemover, nextStep()};
  RubbingChore polishing_{*this, room_, arrows_, RubbingChore::kTowel, nextStep()};
  RoomDecoration decoration_;
  StepSequencer CleaningStep;
};

}  // namespace daycare
