#include "activities/play/robot_assembly.h"

#include <array>

namespace daycare {
namespace {

struct PartPlaces {
  Point onRobot;
  Point onTray;
  int z = 2;
};

constexpr int kBehindTrunk = 1;
constexpr int kParts = 7;
constexpr int kFirstParts = 3;

constexpr std::array<PartPlaces, kParts> kPlaces{{
    {{149, 509}, {166, 100}, kBehindTrunk},  // arm
    {{375, 324}, {379, 81}},                 // boot
    {{251, 394}, {521, 102}, kBehindTrunk},  // leg
    {{265, 761}, {98, 95}},                  // round eye
    {{353, 761}, {192, 92}},                 // square eye
    {{310, 893}, {310, 104}},                // antenna
    {{311, 531}, {476, 105}},                // chest
}};

}  // namespace

RobotAssembly::RobotAssembly(ActivityScene& hub, Callback onAssembled)
    : MiniGamePopup(hub), onAssembled_(std::move(onAssembled)) {
  for (int number = 1; number <= kParts; ++number) addPart(number);
}

void RobotAssembly::addPart(int number) {
  const PartPlaces& places = kPlaces[number - 1];
  const std::string fitted = numbered("RobbatPart_%d_1.png", number);
  Sprite& slot = addSprite(numbered("RobbatPart_%d_2.png", number), places.onRobot, {.z = places.z});
  slot.setTag(number);
  Sprite& thumbnail = tray_.addSprite(numbered("RobbatSPPenalThumb_%d.png", number), places.onTray,
                                      {.scale = 0, .hidden = true});
  parts_.push_back({.thumbnail = thumbnail,
                    .picture = fitted,
                    .slot = slot,
                    .onLanded = [&slot, fitted] { slot.setPicture(fitted); },
                    .onPlaced = [this] { countPart(); },
                    .onReturned = [this] { showArmHint(); }});
}

void RobotAssembly::enter() {
  tray_.run(appear(), slideIn(0.3, fromBottom(320, 100)), [this] { dealFirstParts(); });
}

void RobotAssembly::dealFirstParts() {
  dealParts(0, kFirstParts, 0.4);
  run(delay(1), [this] {
    armHintDue_ = true;
    showArmHint();
  });
}

// The hand shows the way for the arm once all three are there. A child who holds a part just then sees it
// when that part has flown back or fitted; one who has fitted the arm already needs it no more.
void RobotAssembly::showArmHint() {
  if (!armHintDue_ || hub().gestures().underWay()) return;
  armHintDue_ = false;
  if (parts_.front().thumbnail.visible()) hub().hand().slide(fromBottom(196, 67), {190, 522}, 1, -60, -60);
}

void RobotAssembly::dealParts(int from, int to, double firstAfter) {
  for (int index = from; index < to; ++index)
    dealPiece(hub(), parts_[index], firstAfter + 0.2 * (index - from));
}

void RobotAssembly::countPart() {
  ++GameCount;
  showArmHint();
  if (GameCount == kFirstParts) dealParts(kFirstParts, kParts, 1);
  if (GameCount == kParts) {
    onAssembled_();
    solved();
  }
}

}  // namespace daycare
