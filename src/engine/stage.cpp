/*
 * Flattens the node tree into the order in which it is drawn, and draws it. Positions and clips
 * are passed down from parent to child, then entries are ordered by global z, with tree order
 * deciding between equals. Picking nodes from front to back follows the same order reversed.
 */
#include "engine/stage.h"

#include <algorithm>

#include "engine/graphics.h"

namespace daycare {
namespace {

// Tree order: children of negative z, the node, the other children.
template <class OnChild, class OnNode>
void inTreeOrder(const Node& node, OnChild onChild, OnNode onNode) {
  auto child = node.children().begin();
  const auto end = node.children().end();
  // Stops at the first child whose z is not negative, so the children must already be sorted by z.
  for (; child != end && (*child)->z() < 0; ++child) onChild(**child);
  onNode();
  for (; child != end; ++child) onChild(**child);
}

void pick(Node& node, bool (*wanted)(const Node&), std::vector<Node*>& picked) {
  inTreeOrder(
      node, [&](Node& child) { pick(child, wanted, picked); },
      [&] {
        if (wanted(node)) picked.push_back(&node);
      });
}

}  // namespace

// The result is a member that the next call refills, so it must not be kept across calls.
const std::vector<Stage::Entry>& Stage::shown(const Node& root) {
  entries_.clear();
  collect(root, {}, {{}, root.size()});
  const auto globalZ = [](const Entry& entry) { return entry.node->globalZ(); };
  if (!std::ranges::is_sorted(entries_, {}, globalZ)) std::ranges::stable_sort(entries_, {}, globalZ);
  return entries_;
}

void Stage::collect(const Node& node, const Transform& parent, const Rect& clip) {
  if (!node.visible()) return;
  const Transform world = parent * node.transform();
  // Returning here leaves out the children as well.
  if (world.flattened()) return;
  // Clipping narrows only what the children get; the node's own entry keeps the clip it was given.
  const Rect inner = node.clipsChildren_ ? clip.intersection(world.apply(Rect{{}, node.size()})) : clip;
  inTreeOrder(
      node, [&](const Node& child) { collect(child, world, inner); },
      [&] {
        entries_.push_back({&node, world, clip});
      });
}

void Stage::draw(const Node& root, DrawList& list) {
  for (const Entry& entry : shown(root)) {
    list.setClip(entry.clip);
    entry.node->draw(list, entry.world);
  }
}

std::vector<Node*> Stage::frontToBack(Node& root, bool (*wanted)(const Node&)) {
  std::vector<Node*> picked;
  pick(root, wanted, picked);
  std::ranges::stable_sort(picked, {}, &Node::globalZ);
  // Sorting upwards and then reversing puts the last drawn of equal nodes first, which a stable
  // downward sort would not.
  std::ranges::reverse(picked);
  return picked;
}

}  // namespace daycare
