#pragma once

#include <vector>

#include "engine/node.h"

namespace daycare {

// Puts a scene's nodes into drawing order.
class Stage {
 public:
  struct Entry {
    const Node* node;
    Transform world;
    Rect clip;
  };

  // Every node that is shown, back to front. The list holds until the next call or the next tick.
  const std::vector<Entry>& shown(const Node& root);
  void draw(const Node& root, DrawList& list);

  // Every node, shown or not, that `wanted` picks, front to back.
  static std::vector<Node*> frontToBack(Node& root, bool (*wanted)(const Node&));

 private:
  void collect(const Node& node, const Transform& parent, const Rect& clip);

  std::vector<Entry> entries_;
};

}  // namespace daycare
