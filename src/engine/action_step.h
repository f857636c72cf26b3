#pragma once

#include "engine/action.h"

namespace daycare {

// The working part of an action. Only the engine sees it.
class Action::Step {
 public:
  struct Run {
    Node& node;
    const bool& stopped;  // a callback may stop the very action that it belongs to
    double time;          // what is left of this tick
  };

  virtual ~Step() = default;
  virtual std::unique_ptr<Step> clone() const = 0;
  virtual void setEase(Ease /*ease*/) {}
  // Takes the time it needs from the run. Answers true when it has ended; it is then ready to start afresh.
  virtual bool advance(Run& run) = 0;
};

}  // namespace daycare
