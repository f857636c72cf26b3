#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "support/child.h"

namespace daycare {

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Tally = std::map<std::string, int>;

// What has happened in one scene. It is a node of that scene, so that it goes with it.
struct Visit : Node {
  bool begun = false;
  std::set<std::string> sounds;
  int rewards = 0;
  Tally outcome;           // at the first fanfare: the pictures on show and the rewards so far
  double finishedAt = -1;  // the time of the latest
  bool finished() const { return finishedAt >= 0; }
};

// Looks after every tick for what a play-through would not stumble over, and throws a Fault when it sees it.
class Watch {
 public:
  explicit Watch(Child& child);
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  ~Watch() { child_.afterTick = {}; }

  // Lifts the finger and waits: everything must go back to its place.
  void letThingsSettle();
  // That of the running scene.
  static Visit& visit();

 private:
  void afterTick();
  void noteScene();
  void noteEvent(const std::string& event);
  void noteFanfare();
  void checkFreshStart();
  void checkLoops();
  std::string unsettled() const;

  Child& child_;
  Visit* here_ = nullptr;
  long ticks_ = 0;
  std::size_t read_ = 0;
  std::vector<std::string> stack_;
  std::string departure_;  // the analytics event that has announced the next scene
};

}  // namespace daycare
