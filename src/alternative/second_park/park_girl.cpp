/*
 * Builds the girl from sprites and hands them to BabyFigure, which moves them. Parts hang in a
 * tree below the body, so moving or scaling the body takes the whole girl along. Her owner calls
 * settle whenever she gets a new home or size; StopAnimation and rejoice wrap the base class so
 * that she goes on blinking or moving afterwards.
 */
#include "alternative/second_park/park_girl.h"

#include "engine/engine.h"

namespace daycare {
namespace {

Sprite* part(Node* parent, const std::string& file, Point at, const Look& look = {}) {
  return &parent->addSprite(file, at, look);
}

// The anchor is the point a part turns about, as a fraction of its picture: (0.5, 0.1) is the
// middle, just above the lower edge.
Look jointAt(double x, double y) { return {.anchor = Point{x, y}}; }

void addFace(FigureParts& girl) {
  girl.face = part(girl.body, "MGGirlBabyFace.png", {100, 245}, jointAt(0.5, 0.1));
  part(girl.face, "MGGirlBabyEyewhit_Part.png", {178, 140}, {.z = -1});
  // Behind the face like the whites, but added after them, so the eyeballs lie on top of the
  // whites.
  girl.eyeballs = part(girl.face, "MGGirlBabyEyeball.png", girl.GlancePoints[0], {.z = -1});
  girl.eyelids = part(girl.face, "MGBabyBabyEyeblink.png", {179, 168}, {.z = 1});
  girl.leftEyebrow = part(girl.face, "MGGirlBabyEyebrow_Left.png", {116, 192});
  girl.rightEyebrow = part(girl.face, "MGGirlBabyEyebrow_RIght.png", {243, 192});
  girl.lips = part(girl.face, girl.normalLips, {177, 165});
  girl.hair = part(girl.face, "Hair_For_Common.png", {175, 180});
  part(girl.face, "MGDressupMainItem_5_1.png", {172, 270});
}

// Back to front. Her thighs lie still: the legs that kick are the lower ones.
void addLimbsAndDress(FigureParts& girl) {
  girl.leftUpperArm = part(girl.body, "MGGirlBabyLHand_1.png", {24, 173}, jointAt(0.9, 0.8));
  girl.rightUpperArm = part(girl.body, "MGGirlBabyRHand_1.png", {180, 175}, jointAt(0.2, 0.8));
  Sprite* leftThigh = part(girl.body, "MGGirlBabyLLag_1.png", {56, 25}, jointAt(0.9, 0.65));
  // Hangs on the thigh, so its place is measured in the thigh's picture and not the body's.
  girl.leftLeg = part(leftThigh, "MGGirlBabyLLag_2.png", {104, 12}, jointAt(0.5, 0.1));
  Sprite* rightThigh = part(girl.body, "MGGirlBabyLagR_1.png", {130, 25}, jointAt(0.05, 0.65));
  girl.rightLeg = part(rightThigh, "MGGirlBabyLagR_2.png", {101, 11}, jointAt(0.5, 0.1));
  part(girl.body, "MGGirlBabyDress.png", {100, 105});
  // The forearms hang on the body, not on the upper arms, and do not follow when those turn. They
  // come after the dress, so they are drawn over it.
  girl.leftForearm = part(girl.body, "MGGirlBabyLHand_2.png", {-11, 137}, jointAt(0.45, 0.6));
  girl.leftHand = part(girl.leftForearm, "MGGirlBabyLHand_3.png", {38, 89});
  girl.rightForearm = part(girl.body, "MGGirlBabyRHand_2.png", {209, 134}, jointAt(0.55, 0.6));
  girl.rightHand = part(girl.rightForearm, "MGGirlBabyRHand_3.png", {38, 89});
}

FigureParts assemble(Node& parent) {
  // The glance points and the lips must be filled in before addFace, which reads the first point
  // and the normal lips.
  FigureParts girl{.GlancePoints = {{{176, 140}, {186, 135}, {162, 130}, {177, 124}, {165, 153}, {185, 153}}},
                   .normalLips = "MGGirlBabyLips_Normle.png",
                   .smilingLips = "MGGirlBabyLips_Smily.png",
                   .cryingLips = "MGGirlBabyLips_Cry.png"};
  girl.body = part(&parent, "MGGirlBabyBody.png", ParkGirl::kOnTheLawn);
  part(girl.body, "MGGirlBabyBodySedow.png", {86, -20}, {.z = -1});
  addFace(girl);
  addLimbsAndDress(girl);
  return girl;
}

void babbleOrSing() {
  constexpr std::array kVoices{1, 2, 3, 4, 5, 7};
  // Picked by index because the numbers have a gap: index 4 gives voice 5, and index 5 gives voice
  // 7.
  playSound(numbered("GirlBabySound_%d.mp3", kVoices[randomInt(0, kVoices.size() - 1)]));
}

}  // namespace

ParkGirl::ParkGirl(Node& parent) : BabyFigure(assemble(parent), Repertoire::standard()) {
  babble = babbleOrSing;
}

void ParkGirl::StopAnimation() {
  BabyFigure::StopAnimation();
  // A stop may come in the middle of a blink, so the lids get their full opacity back before the
  // loop starts again.
  parts().eyelids->setOpacity(255);
  BlinkLoop();
}

void ParkGirl::settle(Point home, double scale) {
  // Home and scale are stored as well as applied, so that later movements start from the new
  // values: 0.7 at a ride, 1 on the lawn.
  HopHome = home;
  baseScale = scale;
  body().setPosition(home);
  body().setScale(scale);
  // Ends whatever movement was under way at the old place; the caller starts CharcterAnimation
  // when she is to move again.
  StopAnimation();
}

void ParkGirl::rejoice() {
  celebrate();
  CharcterAnimation();
}

}  // namespace daycare
