#pragma once

#include <vector>

#include "engine/action.h"

namespace daycare {

// The fixed steps of an activity. Each brings in and arms its tools; its last callback calls next().
class StepSequencer {
 public:
  explicit StepSequencer(std::vector<Callback> stagings) : stagings_(std::move(stagings)) {}

  int step() const { return step_; }

  // Stages the current step; after the last there is nothing to stage.
  void ToolEffect() const {
    if (step_ < std::ssize(stagings_)) stagings_[step_]();
  }

  void next() {
    ++step_;
    ToolEffect();
  }

 private:
  std::vector<Callback> stagings_;
  int step_ = 0;
};

}  // namespace daycare
