#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace daycare {

// The order of the body's children, back to front. Clothes go into the gaps.
enum BodyLevel : int {
  kFaceBehindArms,
  kUpperArms,
  kUnderForearms,
  kForearms,
  kOverForearms,
  kLegs,
  kOverLegs,
  kFaceInFront,
};

// A girl as a puppet of sprites, and what her animations need to know about her face.
struct FigureParts {
  Sprite* body;
  Sprite* face;
  Sprite* eyeballs;
  Sprite* eyelids;
  Sprite* leftEyebrow;
  Sprite* rightEyebrow;
  Sprite* lips;
  Sprite* hair;
  Sprite* leftUpperArm;
  Sprite* rightUpperArm;
  Sprite* leftForearm;
  Sprite* leftHand;
  Sprite* rightForearm;
  Sprite* rightHand;
  Sprite* leftLeg;
  Sprite* rightLeg;

  std::array<Point, 6> GlancePoints;  // the first is the rest point
  std::string normalLips;
  std::string smilingLips;
  std::string cryingLips;
};

enum class Hair {
  kCommon,   // "Hair_For_Common_%d.png"
  kCommon1,  // "Hair_For_Common1_%d.png"
};

// The file of the selected girl: forGirl("BabyDress_%d.png").
std::string forGirl(const std::string& pattern);

// Builds the selected girl, without clothes.
FigureParts assembleGirl(Node& parent, Point at, Hair hair, BodyLevel faceLevel = kFaceBehindArms);

}  // namespace daycare
