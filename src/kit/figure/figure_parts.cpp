/*
 * Assembles the girl's sprites, choosing each picture by the girl number in the application state.
 * Face, upper arms, forearms and legs hang on the body, the features on the face and each hand on
 * its forearm, so a parent carries its children when it moves or turns. The number is read afresh
 * for each file name, so the selection must be made before assembly.
 */
#include "kit/figure/figure_parts.h"

#include "engine/names.h"
#include "shell/application.h"

namespace daycare {
namespace {

constexpr std::array<Point, 6> kGlancePoints{
    {{181, 117}, {172, 105}, {169, 127}, {191, 116}, {192, 106}, {182, 100}}};
// One entry for each girl, as with the eye whites below; a further girl needs an entry in both.
constexpr std::array<Point, 4> kHairPoints{{{182, 162}, {180, 190}, {178, 180}, {185, 190}}};
constexpr std::array<Point, 4> kEyeWhitePoints{{{182, 116}, {182, 116}, {182, 116}, {181, 113}}};

Sprite* part(Node* parent, const std::string& pattern, Point at, int z = 0, Point anchor = {0.5, 0.5}) {
  return &parent->addSprite(forGirl(pattern), at, {.z = z, .anchor = anchor});
}

void addFeatures(FigureParts& girl, Hair hair) {
  // Girls count from 1 and the tables from 0: girl 4 takes index 3, eye whites at {181, 113}. A
  // number outside 1 to 4 makes at() throw.
  const int index = app().state.GirlSelected - 1;
  // The eyes lie behind the face and show through its holes.
  part(girl.face, "BabyEyewhit_Part_%d.png", kEyeWhitePoints.at(index), -1);
  girl.eyeballs = part(girl.face, "BabyEyeball_%d.png", kGlancePoints[0], -1);
  girl.eyelids = part(girl.face, "BabyEyeblink_%d.png", {183, 164}, 1);
  girl.leftEyebrow = part(girl.face, "BabyEyebrow_Left_%d.png", {119, 175});
  girl.rightEyebrow = part(girl.face, "BabyEyebrow_RIght_%d.png", {244, 178});
  girl.lips = part(girl.face, "BabyLips_Normle_%d.png", {182, 162});
  girl.hair = part(girl.face, hair == Hair::kCommon ? "Hair_For_Common_%d.png" : "Hair_For_Common1_%d.png",
                   kHairPoints.at(index));
}

void addLimbs(FigureParts& girl) {
  // The anchors are the pivots the reactions turn the limbs about. Changing one also shifts the
  // limb, since its position is given for that point.
  girl.leftUpperArm = part(girl.body, "BabyLHand_%d_1.png", {134, 221}, kUpperArms, {0.9, 0.8});
  girl.rightUpperArm = part(girl.body, "BabyRHand_%d_1.png", {263, 220}, kUpperArms, {0.2, 0.8});
  girl.leftForearm = part(girl.body, "BabyLHand_%d_2.png", {99, 182}, kForearms, {0.45, 0.6});
  girl.leftHand = part(girl.leftForearm, "BabyLHand_%d_3.png", {38, 89});
  girl.rightForearm = part(girl.body, "BabyRHand_%d_2.png", {289, 181}, kForearms, {0.55, 0.6});
  girl.rightHand = part(girl.rightForearm, "BabyRHand_%d_3.png", {38, 89});
  girl.leftLeg = part(girl.body, "BabyLagL_%d_2.png", {100, 13}, kLegs, {0.5, 0.1});
  girl.rightLeg = part(girl.body, "BabyLagR_%d_2.png", {303, 14}, kLegs, {0.5, 0.1});
}

}  // namespace

std::string forGirl(const std::string& pattern) { return numbered(pattern, app().state.GirlSelected); }

FigureParts assembleGirl(Node& parent, Point at, Hair hair, BodyLevel faceLevel) {
  // The sprite pointers start out null. The body must come first, then the face, because the
  // helpers below use them as parents.
  FigureParts girl{.GlancePoints = kGlancePoints,
                   .normalLips = forGirl("BabyLips_Normle_%d.png"),
                   .smilingLips = forGirl("BabyLips_Smily_%d.png"),
                   .cryingLips = forGirl("BabyLips_Cry_%d.png")};
  girl.body = part(&parent, "BabyBody_%d.png", at);
  girl.face = part(girl.body, "BabyFace_%d.png", {193, 280}, faceLevel, {0.5, 0.1});
  addFeatures(girl, hair);
  addLimbs(girl);
  return girl;
}

}  // namespace daycare
