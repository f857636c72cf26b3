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
  void finish() {
    current_ = nullptr;
    tidy();
  }
  bool underWay() const { return current_ != nullptr; }
  // What a touch here would start, if anything.
  const Gesture* offerAt(const Touch& touch) const { return offerUnder(touch); }
  // The items whose offers stand just now.
  std::vector<const Node*> offeredItems() const;

  void begin(const Touch& touch);
  void move(const Touch& touch);
  void lift(const Touch& touch);
  // Ends a gesture whose finger has gone unnoticed.
  void release();

 private:
  const Gesture* offerUnder(const Touch& touch) const;
  // Moves the item's offer, if any, among the retired ones.
  void retire(const Node& item);
  // Runs one of a gesture's callbacks, which may withdraw or replace that very gesture.
  void call(const TouchCallback& callback, const Touch& touch);
  // Lets go of retired offers once no callback runs and no gesture under way is one of them.
  void tidy();

  std::vector<std::unique_ptr<const Gesture>> offers_;
  // Withdrawn or replaced, but perhaps still running a callback or still under way.
  std::vector<std::unique_ptr<const Gesture>> retired_;
  const Gesture* current_ = nullptr;
  int calling_ = 0;
  Touch last_;
};

}  // namespace daycare
