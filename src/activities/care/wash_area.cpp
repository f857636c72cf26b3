/*
 * Tracks how far one part of the girl is washed, with opacity as the progress and tags as the
 * state. Soaping brings up the foam, rinsing fades foam and dirt while water drops appear, and
 * drying fades the drops that the towel meets. The foam's tag answers soaped(), and a drop is
 * armed from the end of rinsing until it is dried or cleared.
 */
#include "activities/care/wash_area.h"

#include "kit/rubbing.h"

namespace daycare {
namespace {

constexpr Point kFaceDrops[]{{38, 281},  {95, 240},  {165, 272}, {236, 270}, {327, 288},
                             {58, 171},  {123, 195}, {178, 210}, {280, 227}, {312, 184},
                             {273, 175}, {45, 91},   {78, 84},   {122, 43},  {230, 65},
                             {284, 92},  {250, 44},  {192, 159}, {179, 106}};
constexpr Point kBodyDrops[]{{126, 227}, {180, 230}, {237, 220}, {287, 205}, {101, 203}, {155, 208},
                             {175, 176}, {218, 175}, {238, 129}, {196, 121}, {166, 133}, {138, 149},
                             {104, 146}, {135, 67},  {91, 48},   {44, 32},   {87, 4},    {240, 64},
                             {268, 60},  {303, 124}, {355, 71},  {331, 24},  {295, 15}};

// The opacity change of one rub, and the level that ends the job: foam rises by 1 towards 249 and
// falls by 1 towards 6, while a drop falls by 5 towards 21.
constexpr RubFill kLather{.step = 1, .threshold = 249};
constexpr RubFill kRinse{.step = -1, .threshold = 6};
constexpr RubFill kDry{.step = -5, .threshold = 21};

}  // namespace

WashArea WashArea::face(const BabyFigure& girl) {
  Sprite& dirt = girl.face().addSprite("BathViewDurt_1.png", {175, 85});
  Sprite& foam = girl.face().addSprite("BathViewShopForm_1.png", {180, 100}, {.opacity = 0});
  return {{&dirt}, foam, kFaceDrops, {330, 580}, {316, 655}};
}

WashArea WashArea::body(const BabyFigure& girl) {
  Sprite& leftDirt = girl.parts().leftUpperArm->addSprite("BathViewDurt_2.png", {126, 246});
  Sprite& rightDirt = girl.parts().rightUpperArm->addSprite("BathViewDurt_3.png", {-58, 256});
  Sprite& foam = girl.wear(kOverLegs, "BathViewShopForm_2.png", {183, 338}, {.opacity = 0});
  return {{&leftDirt, &rightDirt}, foam, kBodyDrops, {322, 406}, {322, 442}};
}

WashArea::WashArea(std::vector<Sprite*> dirt, Sprite& foam, std::span<const Point> drops, Point burstPoint,
                   Point arrowPoint)
    : dirt_(std::move(dirt)),
      foam_(foam),
      probe_(foam.parent()->add<HitProbe>()),
      burstPoint_(burstPoint),
      arrowPoint_(arrowPoint) {
  // Drops share the foam's parent, so their points are in that node's coordinates and they move
  // along with the girl.
  for (const Point at : drops) {
    WaterDrop.push_back(
        &foam.parent()->addSprite("BathViewSpaWaterDrop.png", at, {.z = foam.z(), .opacity = 0}));
  }
}

bool WashArea::reachedBy(const Touch& touch, Point tip) {
  probe_.follow(touch, tip);
  return probe_.meets(foam_);
}

bool WashArea::soap() { return kLather.rub(foam_); }

bool WashArea::rinse() {
  if (!kRinse.rub(foam_)) {
    for (Sprite* drop : WaterDrop) drop->setOpacity(drop->opacity() + 1);
    for (Sprite* spot : dirt_) spot->setOpacity(spot->opacity() - 1);
    return false;
  }
  // Makes soaped() false, so the shower passes over this area from now on.
  foam_.setTag(kIdle);
  for (Sprite* drop : WaterDrop) drop->setTag(kArmed);
  // Clears whatever the steps of 1 have left of the dirt.
  for (Sprite* spot : dirt_) spot->setOpacity(0);
  return true;
}

int WashArea::dry(const Touch& touch) {
  probe_.setScale(2);
  probe_.follow(touch);
  int dried = 0;
  for (Sprite* drop : WaterDrop) {
    if (drop->tag() != kArmed || !probe_.meets(*drop) || !kDry.rub(*drop)) continue;
    // An idle drop is neither counted again nor picked for dripping.
    drop->setTag(kIdle);
    ++dried;
  }
  return dried;
}

void WashArea::clearDrops() {
  for (Sprite* drop : WaterDrop) {
    drop->setOpacity(0);
    drop->setTag(kIdle);
  }
}

}  // namespace daycare
