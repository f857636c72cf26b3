#pragma once

#include <optional>
#include <string>

#include "kit/activity_scene.h"
#include "kit/tool_tray.h"

// How things are carried at the birthday, in the kitchen and at the party alike.
namespace daycare::birthday {

inline constexpr const char* kChime = "puzzle_success.mp3";
inline constexpr double kSmallProbe = 0.3;

// A thing has one number for both its pictures: small on the tray, and full-sized in the finger.
std::string toolPicture(int number);
std::string piecePicture(int number);

ToolTray& addTray(Node& parent, int z);
// For the tray to run at the end of a step.
Action leaveThen(const ToolTray& tray, Callback nextStep);

// A tool that hides while its piece is in the finger.
struct Carry {
  Sprite& tool;
  Sprite& piece;
  Point tip;  // from the piece to the probe
  double probeScale = kSmallProbe;
  std::optional<Point> arrowAt;
  Callback onPickUp;
  Callback onMove;  // calls Dragging::finish when the piece has done its work
  Callback onLetGo;
  Callback onReturned;
};

void offerCarry(ActivityScene& scene, const Carry& carry);

// A piece that is carried to a grey copy of itself, and stays there.
struct Placing {
  Sprite& tool;
  Sprite& piece;
  Sprite& guide;
  std::string guidePicture;
  Point slot;
  double probeScale = kSmallProbe;
  std::optional<Point> arrowAt;
  ParticleSystem* burst = nullptr;  // in place of the usual sparkles
  Callback onPickUp;
  Callback onLanded;  // as it leaves the finger
  Callback onPlaced;  // after it has settled and been rewarded
  Callback onReturned;
};

void offerPlacing(ActivityScene& scene, const Placing& placing);

}  // namespace daycare::birthday
