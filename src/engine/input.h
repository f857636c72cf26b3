#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"

namespace daycare {

// Collects what the platform reports, in world space, and hands it to the scene at the start of a tick.
class Input {
 public:
  using Finger = long long;

  // A new finger ends the old touch and takes over.
  void touchDown(Point at, Finger finger = 0);
  void touchMove(Point to, Finger finger = 0);
  void touchUp(Finger finger = 0);
  void touchCancel();
  void keyReleased(Key key);

  // While dispatching is off nobody gets touches or keys. Every change of scene switches it on again.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

 private:
  friend class Director;

  struct Event {
    enum Kind { kDown, kMove, kUp, kCancel, kKey } kind;
    Point at;
    Key key = Key::kOther;
  };

  void dispatch(Node& scene, const Event& event);
  void begin(Node& scene, Point at);
  static void dropTouch(Node& scene);
  static std::vector<Node*> holders(Node& scene);

  std::vector<Event> queue_;
  std::optional<Finger> finger_;
  Touch touch_;
  bool enabled_ = true;
};

}  // namespace daycare
