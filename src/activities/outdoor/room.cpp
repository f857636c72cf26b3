/*
 * Builds the bedroom's furniture and the mess in it, and fills the lists of sprites that the
 * chores work through. The furniture is added first and the mess after it. Positions come from
 * fixed tables, whose order is also the order of the lists and of the picture numbers. praise()
 * uses one particle system for whichever piece has just been finished.
 */
#include "activities/outdoor/room.h"

#include <span>

namespace daycare {
namespace {

constexpr Point kFootprints[]{{457, 227}, {456, 314}, {345, 313}, {252, 209}, {328, 160}};
constexpr Point kSplashes[]{{412, 274}, {566, 209}, {262, 245}, {427, 60}};
constexpr Point kToys[]{{388, 325}, {154, 444}, {143, 270}, {210, 216},
                        {502, 273}, {435, 148}, {291, 197}, {132, 121}};
constexpr Point kLitter[]{{405, 279}, {365, 258}, {233, 261}, {140, 442}, {92, 242},
                          {160, 186}, {309, 109}, {222, 671}, {53, 685}};
constexpr Point kStains[]{{515, 858}, {190, 356}, {319, 402}, {449, 398}, {536, 669}, {376, 648}};
constexpr Point kWebs[]{{541, 948}, {358, 840}, {103, 751}, {111, 947}};

// Picture numbers run on from `number`: the eight toys start at kFirstToy, 2, and use pictures 2
// to 9.
Room::Sprites scatter(Layer& layer, const char* pattern, std::span<const Point> places, int number = 1) {
  Room::Sprites sprites;
  for (const Point at : places) sprites.push_back(&layer.addSprite(numbered(pattern, number++), at));
  return sprites;
}

}  // namespace

Room::Room(ActivityScene& scene)
    : finishSparkles_(scene.uiLayer().addParticles("tool_spa_particle.plist", {255, 90}, {.z = 15})) {
  furnish(scene.figureLayer(), scene.backdrop());
  makeMess(scene.figureLayer());
}

void Room::furnish(Layer& layer, Sprite& wallpaper) {
  const auto addDecor = [&](Decor category, Sprite& sprite, Point sparklesAt) {
    const Decor sparkles = category == kLamp ? kMobile : category;  // these two share theirs
    // A category fills slot category - 1, where decor() looks for it; kRug, 6, takes the last of
    // the six.
    decor_[category - 1] = {&sprite,
                            &layer.addParticles(numbered("RoomDecoPartical_%d.plist", sparkles), sparklesAt)};
  };
  addDecor(kWallpaper, wallpaper, kScreenCentre);
  addDecor(kBed, layer.addSprite("RoomDecoMainitem_2_1.png", {415, 480}), {345, 460});
  layer.addSprite("RoomBGItems_1.png", kScreenCentre);  // the window
  layer.addSprite("RoomBGItems_3.png", kScreenCentre);  // the shelves
  layer.addSprite("RoomBGItems_2.png", {0, 415});       // the chest of drawers
  // The bunting hangs from the ceiling, as the mobile does: on a tall phone the panel's buttons would sit on
  // its pennants.
  layer.addSprite("RoomBGItems_6.png", fromTop(kScreenCentre.x, kScreenCentre.y));
  addDecor(kRug, layer.addSprite("RoomDecoMainitem_6_1.png", {320, 145}), {345, 190});
  addDecor(kMobile,
           layer.addSprite("RoomDecoMainitem_3_1.png", fromTop(385, 1200), {.anchor = Point{0.5, 1}}),
           {370, 858});
  addDecor(kLamp, layer.addSprite("RoomDecoMainitem_4_0.png", {86, 834}), {85, 853});
  addDecor(kMirror, layer.addSprite("RoomDecoMainitem_5_1.png", {110, 520}), {105, 504});
  // Scale 0 keeps the light unseen until the lamp is lit; it then grows out of its top left
  // corner.
  light = &layer.addSprite("RoomLight.png", {0, 1010}, {.scale = 0, .anchor = Point{0, 1}});
}

void Room::makeMess(Layer& layer) {
  for (int i = 0; i < std::ssize(kFootprints); ++i) {
    footprints.push_back(&layer.addSprite(numbered("RoomFootPrint_%d.png", i + 1), kFootprints[i]));
    // Footprints and splashes are added in turn. The fifth footprint has no fifth splash, so the
    // loop must stop before it reads past kSplashes. This fits tables where footprints are at most
    // one ahead: a sixth footprint would be left out.
    if (i == std::ssize(kSplashes)) break;
    splashes.push_back(&layer.addSprite(numbered("RoomWaterSplash_%d.png", i + 1), kSplashes[i]));
  }
  layer.addSprite("RoomSetImages_1_1.png", {583, 335});  // the plant
  toys = scatter(layer, "RoomSetImages_%d_1.png", kToys, kFirstToy);
  layer.addSprite("RoomSetImages_10_1.png", {235, 298});  // the basket, in front of the teddy
  layer.addSprite("RoomSetImages_11_1.png", {116, 685});  // the books
  litter = scatter(layer, "RoomDustbeenDurt_%d.png", kLitter);
  // A list of one, so that a RubbingChore can take it like the other kinds of dirt.
  bigStain = {&layer.addSprite("RoomWallDurt_0.png", {115, 526})};
  stains = scatter(layer, "RoomWallDurt_%d.png", kStains);
  webs = scatter(layer, "RoomSpiderDurt_%d.png", kWebs);
}

void Room::praise(Point at) const {
  finishSparkles_.restartAt(at);
  // Has to come before the chime, which would otherwise be cut off with the rest.
  audio().stopAllEffects();
  playSound("puzzle_success.mp3");
}

}  // namespace daycare
