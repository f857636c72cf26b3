#include "kit/drag.h"

#include "kit/activity_scene.h"

namespace daycare {
namespace {

bool travelsItself(const Drag& drag) { return drag.standIn == nullptr && drag.proxyPicture.empty(); }

Point finger(const Node& carried, const Touch& touch) { return carried.parent()->toLocal(touch.location); }

}  // namespace

void Dragging::offer(Drag drag) {
  // Must be settled before the callbacks below copy the drag. A home still empty here is taken
  // from the finger at pick-up.
  if (!drag.home && travelsItself(drag) && !drag.returnsToTouch) drag.home = drag.item.position();
  scene_.gestures().offer({
      .item = drag.item,
      .tag = drag.tag,
      .onlyIf =
          [drag](const Touch& touch) { return drag.item.visible() && (!drag.onlyIf || drag.onlyIf(touch)); },
      .onBegin = [this, drag](const Touch& touch) { pickUp(drag, touch); },
      .onMove = [this, drag](const Touch& touch) { follow(drag, touch); },
      .onRelease = [this, drag](const Touch&) { flyHome(drag); },
  });
}

Node& Dragging::carried(const Drag& drag) const {
  if (travelsItself(drag)) return drag.item;
  return drag.standIn != nullptr ? *drag.standIn : scene_.proxy();
}

void Dragging::pickUp(const Drag& drag, const Touch& touch) {
  if (drag.hidesPanel) scene_.panel().HideSettingPanel();
  scene_.hand().park();
  if (!drag.pickUpSound.empty()) playSound(drag.pickUpSound);
  if (drag.arrowAt) scene_.arrow().pointAt(*drag.arrowAt);

  if (travelsItself(drag)) {
    drag.item.stopActions();
  } else {
    drag.item.hide();
  }
  if (!drag.proxyPicture.empty()) scene_.proxy().setPicture(drag.proxyPicture);
  Node& node = carried(drag);
  held_ = &drag.item;
  home_ = drag.home.value_or(finger(node, touch));
  node.setPosition(finger(node, touch) + drag.pickUpGrip.value_or(drag.grip));
  if (drag.onPickUp) drag.onPickUp();
}

void Dragging::follow(const Drag& drag, const Touch& touch) {
  Node& node = carried(drag);
  node.setPosition(finger(node, touch) + drag.grip);
  scene_.probe().follow(touch, drag.tip);
  if (drag.onMove) drag.onMove(touch);
  // onMove may have called finish(), which clears held_; no drop may follow then.
  if (!drag.onDrop || held_ == nullptr) return;
  if (distance(touch.start, touch.location) < drag.leastWay || !hasLanded(drag)) return;

  // With held_ empty, finish() ends the gesture but does not withdraw the item.
  if (drag.staysArmed) held_ = nullptr;
  // Comes before onDrop, so that an item onDrop offers again is not withdrawn and an arrow it
  // shows is not hidden.
  finish(drag.dropLock);
  if (!travelsItself(drag)) node.setPosition(OffscreenPoint);
  drag.onDrop();
}

// landsIf overrules the target, and the target overrules the arrow, which counts only while it is
// visible.
bool Dragging::hasLanded(const Drag& drag) const {
  if (drag.landsIf) return drag.landsIf();
  if (drag.target != nullptr) return scene_.probe().meets(*drag.target);
  return scene_.arrow().visible() && scene_.probe().meets(scene_.arrow());
}

void Dragging::finish(double lock) {
  scene_.gestures().finish();
  if (held_ != nullptr) scene_.gestures().withdraw(*held_);
  held_ = nullptr;
  scene_.arrow().hide();
  if (lock > 0) scene_.InputLock(lock);
}

void Dragging::flyHome(const Drag& drag) {
  const ToolReturn& back = drag.toolReturn;
  held_ = nullptr;
  ++returns_;
  if (drag.hidesPanel) scene_.panel().ShowSettingPanel();
  // Effects are silenced before the return sound starts, or it would be cut off too.
  if (back.silences) audio().stopAllEffects();
  if (back.afterSilence) back.afterSilence();
  // The default lock of 0.7 s outlasts the 0.5 s flight, so the item cannot be grabbed in the air.
  scene_.InputLock(back.lock);
  scene_.arrow().hide();
  if (!back.sound.empty()) playSound(back.sound);
  if (drag.onLetGo) drag.onLetGo();

  Node& node = carried(drag);
  // An item hidden at pick-up reappears only here; after a drop, showing it is left to onDrop.
  node.run(flyBack(home_, back.seconds, back.ease), [&node, drag] {
    if (!travelsItself(drag)) {
      node.setPosition(OffscreenPoint);
      drag.item.show();
    }
    if (drag.onReturned) drag.onReturned();
  });
}

}  // namespace daycare
