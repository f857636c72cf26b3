#pragma once

#include <optional>
#include <string>

#include "kit/gestures.h"

namespace daycare {

class ActivityScene;

// How a tool that is let go too early flies home.
struct ToolReturn {
  double lock = 0.7;
  std::string sound = "Panel Exit.mp3";
  double seconds = 0.5;
  Ease ease = Ease::kExponentialIn;
  bool silences = true;   // all effects stop
  Callback afterSilence;  // may start a background noise again

  // The other common form: 0.8 s with "Tool Entry & Exit 1.mp3".
  static ToolReturn whoosh() { return {.lock = 0.8, .sound = "Tool Entry & Exit 1.mp3"}; }
};

// An item that the child may pick up and carry. Points are in the space of the carried node's parent.
struct Drag {
  Node& item;
  int tag = kArmed;
  std::function<bool(const Touch&)> onlyIf;

  // What travels: the item itself (whose actions stop); or, with the item hidden meanwhile, the scene's
  // DragProxy showing this picture, or this stand-in, which is parked off screen before and after.
  std::string proxyPicture;
  Node* standIn = nullptr;
  // Where it returns to. Unless given: where the item stood when offered; for a stand-in, where it was
  // touched.
  std::optional<Point> home;
  bool returnsToTouch = false;      // like a stand-in, though it travels itself
  Point grip;                       // from the finger to the carried node
  std::optional<Point> pickUpGrip;  // the same as it is picked up, where that differs
  Point tip;                        // from the finger to the probe

  // The drop happens during the move in which the probe meets the target: the arrow, unless one of these is
  // given.
  std::optional<Point> arrowAt;
  const Node* target = nullptr;
  std::function<bool()> landsIf;
  // For an item that reaches to its own target: it lands only once the finger has come this far.
  double leastWay = 0;
  double dropLock = 1;
  bool staysArmed = false;  // after the drop, until it is withdrawn

  std::string pickUpSound = "ItemTap.mp3";
  bool hidesPanel = true;
  ToolReturn toolReturn;

  Callback onPickUp;
  // After the carried node and the probe have followed the finger. A rubbing tool has this and no onDrop, and
  // calls Dragging::finish when its work is done.
  TouchCallback onMove;
  // The item is idle, the arrow hidden, touches locked, a stand-in parked. The panel is still hidden.
  Callback onDrop;
  Callback onLetGo;     // as the flight home starts
  Callback onReturned;  // as it ends; the offer still stands
};

// Pick-up, drag, drop and return, for every activity.
class Dragging {
 public:
  explicit Dragging(ActivityScene& scene) : scene_(scene) {}

  void offer(Drag drag);
  // The held item's work is done: it leaves the finger and becomes idle, the arrow hides and touches are
  // locked. What was carried stays where it is.
  void finish(double lock);
  // Where the item that was picked up last returns to.
  Point home() const { return home_; }
  // How often a held item has been let go short of its target and flown home.
  int returns() const { return returns_; }

 private:
  Node& carried(const Drag& drag) const;
  void pickUp(const Drag& drag, const Touch& touch);
  void follow(const Drag& drag, const Touch& touch);
  bool hasLanded(const Drag& drag) const;
  void flyHome(const Drag& drag);

  ActivityScene& scene_;
  Node* held_ = nullptr;
  Point home_;
  int returns_ = 0;
};

}  // namespace daycare
