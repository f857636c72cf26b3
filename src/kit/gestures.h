#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "kit/conventions.h"

namespace daycare {

using TouchCallback = std::function<void(const Touch&)>;

// Something that the finger may do, starting on an item.
struct Gesture {
  Node& item;
  // The item gets this tag, and the offer stands while it keeps it. With no tag it stands until withdrawn.
  std::optional<int> tag = kArmed;
  // A further condition, beside the finger being in the item's box.
  std::function<bool(const Touch&)> onlyIf;
  TouchCallback onBegin;
  TouchCallback onMove;
  // The finger was lifted within the tap tolerance; onRelease follows. Without an onBegin it is the lifting
  // alone that counts: the finger may have come down while touches were locked.
  TouchCallback onTap;
  // Comes exactly once unless finish() was called, even if the finger left while touches were locked.
  TouchCallback onRelease;
};

// What a scene offers to the finger just now, and the one gesture that is under way.
class Gestures {
 public:
  // Where items overlap, the earlier offer wins. A second offer of an item replaces the first.
  void offer(Gesture gesture);
  // Makes the item idle. An item must be withdrawn before it is removed from the scene.
  void withdraw(Node& item);
  // The gesture under way has done its work: it hears no more of this touch.
  void finish() { current_.reset(); }
  bool underWay() const { return current_ != nullptr; }
  // What a touch here would start, if anything.
  const Gesture* offerAt(const Touch& touch) const { return offerUnder(touch).get(); }
  // The items whose offers stand just now.
  std::vector<const Node*> offeredItems() const;

  void begin(const Touch& touch);
  void move(const Touch& touch);
  void lift(const Touch& touch);
  // Ends a gesture whose finger has gone unnoticed.
  void release();

 private:
  std::shared_ptr<const Gesture> offerUnder(const Touch& touch) const;

  // Shared, because a gesture's own callbacks may withdraw or replace it.
  std::vector<std::shared_ptr<const Gesture>> offers_;
  std::shared_ptr<const Gesture> current_;
  Touch last_;
};

}  // namespace daycare
