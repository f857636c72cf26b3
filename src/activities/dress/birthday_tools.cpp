/*
 * Puts a piece in the finger in place of its tray tool, moves the scene's probe along with it, and
 * lets the caller judge each move. offerPlacing is built on offerCarry: it shows a guide at the
 * slot on pick-up, tests the probe on each move, and hands over to settle once the piece is near
 * enough. The callbacks keep references to the sprites, so these must outlive the offer.
 */
#include "activities/dress/birthday_tools.h"

#include <algorithm>
#include <utility>

namespace daycare::birthday {
namespace {

constexpr float kHighestCarry = 800;
constexpr Size kLandingZone{100, 100};

// The drag is finished before anything else. onLanded runs before the piece starts to animate, and
// onPlaced only 0.3 seconds after the reward, so a caller can end its step there.
void settle(ActivityScene& scene, const Placing& placing) {
  scene.drag().finish(1.1);
  placing.guide.hide();
  // Takes back the global z of 1 that offerCarry gave at pick-up.
  placing.piece.setGlobalZ(0);
  if (placing.onLanded) placing.onLanded();

  // Burst and slot are copied, because the reward runs after settle has returned.
  const auto reward = [&scene, burst = placing.burst, slot = placing.slot] {
    burst != nullptr ? burst->restartAt(slot) : scene.sparkle(slot);
    playSound(kChime);
    scene.panel().ShowSettingPanel();
  };
  placing.piece.run(together(scaleTo(0.2, 0.6), moveTo(0.3, placing.slot), sound("ItemTap.mp3")),
                    scaleTo(0.1, 1, 0.9), scaleTo(0.1, 0.9, 1), scaleTo(0.1, 1), reward, delay(0.3),
                    placing.onPlaced);
}

}  // namespace

std::string toolPicture(int number) { return numbered("BCVTryTool_%d.png", number); }
std::string piecePicture(int number) { return numbered("BCVMoveItem_%d.png", number); }

ToolTray& addTray(Node& parent, int z) { return parent.add<ToolTray>(Point{95, 95}, EntryOffset::kLeft, z); }

Action leaveThen(const ToolTray& tray, Callback nextStep) {
  return sequence(tray.leave(EntryOffset::kLeft), delay(0.3), std::move(nextStep));
}

void offerCarry(ActivityScene& scene, const Carry& carry) {
  const auto pickUp = [&scene, carry] {
    carry.piece.setGlobalZ(1);
    scene.probe().setScale(carry.probeScale);
    if (carry.onPickUp) carry.onPickUp();
  };
  const auto move = [&scene, carry](const Touch& touch) {
    const Point finger = scene.layerPoint(touch);
    // Only the height is capped. A finger at {400, 900} holds the piece at {400, 800}, and a tip
    // of {-135, -135} then puts the probe at {265, 665}.
    carry.piece.setPosition({finger.x, std::min(finger.y, kHighestCarry)});
    scene.probe().setPosition(carry.piece.position() + carry.tip);
    // Called without a test, unlike onPickUp, so a Carry must come with an onMove.
    carry.onMove();
  };
  scene.drag().offer({.item = carry.tool,
                      .standIn = &carry.piece,
                      .arrowAt = carry.arrowAt,
                      .toolReturn = {.lock = 0.8, .ease = Ease::kNone},
                      .onPickUp = pickUp,
                      .onMove = move,
                      .onLetGo = carry.onLetGo,
                      .onReturned = carry.onReturned});
}

void offerPlacing(ActivityScene& scene, const Placing& placing) {
  const auto showGuide = [placing] {
    placing.guide.setPicture(placing.guidePicture);
    DropGuide::showAt(placing.guide, placing.slot, /*pulses=*/false);
    placing.guide.show();
    if (placing.onPickUp) placing.onPickUp();
  };
  const auto land = [&scene, placing] {
    // Tested while the finger is still down: the piece lands as soon as the probe's box touches
    // the zone, without being let go.
    if (scene.probe().box().meets(Rect::around(placing.slot, kLandingZone))) settle(scene, placing);
  };
  offerCarry(scene, {.tool = placing.tool,
                     .piece = placing.piece,
                     .probeScale = placing.probeScale,
                     .arrowAt = placing.arrowAt,
                     .onPickUp = showGuide,
                     .onMove = land,
                     .onLetGo = [&guide = placing.guide] { guide.hide(); },
                     .onReturned = placing.onReturned});
}

}  // namespace daycare::birthday
