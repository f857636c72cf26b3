/*
 * Queues touches and keys as they are reported, and later hands them to the scene's nodes from
 * front to back. One finger counts at a time. Nodes that claim its touch are marked with
 * hasTouch_, and moves and the end go to the marked ones.
 */
#include "engine/input.h"

#include <utility>

#include "engine/director.h"
#include "engine/stage.h"

namespace daycare {

void Input::touchDown(Point at, Finger finger) {
  // Queues the old touch's end ahead of the new touch, so its holders hear of it first.
  if (finger_) touchUp(*finger_);
  finger_ = finger;
  queue_.push_back({Event::kDown, at});
}

void Input::touchMove(Point to, Finger finger) {
  if (finger_ != finger) return;
  // Moves in a row collapse into the latest: x = 10, 12, 15 arrives as one move to 15.
  if (!queue_.empty() && queue_.back().kind == Event::kMove) queue_.pop_back();
  queue_.push_back({Event::kMove, to});
}

void Input::touchUp(Finger finger) {
  if (finger_ != finger) return;
  finger_.reset();
  // Carries no place, so onTouchesEnded sees the location of the last down or move.
  queue_.push_back({Event::kUp});
}

void Input::touchCancel() {
  finger_.reset();
  queue_.push_back({Event::kCancel});
}

void Input::keyReleased(Key key) { queue_.push_back({Event::kKey, {}, key}); }

// Switching off takes the touch from its holders without calling onTouchesEnded.
void Input::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (Scene* scene = director().scene(); scene != nullptr && !enabled) dropTouch(*scene);
}

std::vector<Node*> Input::holders(Node& scene) {
  return Stage::frontToBack(scene, [](const Node& node) { return node.hasTouch_; });
}

void Input::dropTouch(Node& scene) {
  for (Node* node : holders(scene)) node->hasTouch_ = false;
}

// Any handler may switch listeners off, so each is looked at again when its turn comes.
void Input::dispatch(Node& scene, const Event& event) {
  switch (event.kind) {
    case Event::kDown: begin(scene, event.at); break;
    case Event::kMove:
      touch_.previous = std::exchange(touch_.location, event.at);
      for (Node* node : holders(scene)) {
        if (node->hasTouch_) node->onTouchesMoved(touch_);
      }
      break;
    case Event::kUp:
      for (Node* node : holders(scene)) {
        // The mark is cleared before the call, so hasTouch() is already false inside the handler.
        if (std::exchange(node->hasTouch_, false)) node->onTouchesEnded(touch_);
      }
      break;
    case Event::kCancel: dropTouch(scene); break;
    case Event::kKey:
      for (Node* node : Stage::frontToBack(scene, [](const Node& each) { return each.keysEnabled_; })) {
        if (enabled_ && node->keysEnabled_) node->onKeyReleased(event.key);
      }
      break;
  }
}

void Input::begin(Node& scene, Point at) {
  touch_ = {at, at, at};
  for (Node* node : Stage::frontToBack(scene, [](const Node& each) { return each.touchEnabled_; })) {
    if (!enabled_ || !node->touchEnabled_ || !node->onTouchesBegan(touch_)) continue;
    // The handler may have switched touches off while claiming, and then the claim does not count.
    node->hasTouch_ = enabled_ && node->touchEnabled_;
    // Without swallowing, nodes further back may claim the same touch too.
    if (node->swallowsTouches_) return;
  }
}

}  // namespace daycare
