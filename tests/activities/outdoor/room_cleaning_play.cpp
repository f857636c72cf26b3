/*
 * Makes one move at a time through the cleaning of a room, from the dirt and the litter to the
 * lamp and the choice of new furniture. It keeps no progress of its own: each call of play() looks
 * at what is armed or visible, hands over to the helper for that stage and returns, so the next
 * call decides afresh.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

constexpr char kArrow[] = "common_ArrowIndication.png";

struct Chore {
  const char* step;
  const char* tool;
  const char* dirt;
  Point tip;  // from the finger
};

// The mirror's dirt shares its stem with the stains on the wall, so the patterns part them by
// number: 0 for the mirror, 1 to 6 for the wall.
constexpr Chore kChores[]{
    {"dust the webs", "SpiderTool_1.png", "RoomSpiderDurt_*", {50, 200}},
    {"sponge the stains", "RoomClingSingMop.png", "RoomWallDurt_[1-6].png", {}},
    {"mop the splashes", "RoomMpo_*", "RoomWaterSplash_*", {0, -200}},
    {"scrub the footprints", "RoomFootRemover.png", "RoomFootPrint_*", {}},
    {"polish the mirror", "RoomTowelSprite.png", "RoomWallDurt_0.png", {}},
};

void rubOne(Child& child, const Chore& chore) {
  child.wait(0.3);  // it may still be sliding in
  const auto tool = child.armed(chore.tool).value();
  const auto dirt = child.sees(chore.dirt).value();
  child.step(chore.step);
  // The dirt is looked up once, before the rubbing, and its node's tag ends the stroke. The tip is
  // subtracted to bring the tool, not the finger, onto the dirt: a web at {541, 948} with tip {50,
  // 200} puts the finger at {491, 748}.
  child.rubWhile(child.middle(tool), [&]() -> std::optional<Point> {
    if (dirt.node->tag() == kDone) return std::nullopt;
    return dirt.box.centre() - chore.tip;
  });
}

// To the one arrow that shows while something is held.
void carryAway(Child& child, const std::string& step, const Child::SpriteInfo& thing) {
  if (!child.sees(kArrow)) return;
  child.step(step);
  const Point from = child.middle(thing);
  Point at = from;
  child.rubWhile(from, [&] {
    // Each step covers 2% of what is left, so 100 units away gives a step of 2, then 1.96. Once
    // the arrow has gone the finger stays where it is.
    if (const auto arrow = child.sees(kArrow)) at = at + (child.middle(*arrow) - at) * 0.02;
    return at;
  });
}

void decorate(Child& child) {
  if (const auto done = child.sees("SettingItem5.png")) {
    child.step("done");
    return child.tap(child.middle(*done));
  }
  if (child.hint()) {
    child.step("choose as the hand shows");
    return child.followHint();
  }
  for (int category = 1; category <= 6; ++category) {
    // A category with a chosen item is passed over, which is how the calls advance from 1 to 6.
    if (child.sees(numbered("RoomDecoMainitem_%d_*", category), kDone)) continue;
    const auto items = child.all(numbered("RoomThumbItem_%d_*", category));
    if (!items.empty()) {
      child.step(numbered("choose from list %d", category));
      // The index runs from 1 to 3, so the list must show at least four items; category 2 takes
      // items[3].
      return child.tap(child.middle(items[1 + category % 3]));
    }
    // No list is open for this category yet. This tap opens it, and a later call chooses from it.
    const auto thumbnail = child.sees(numbered("RoomCleningViewThumb_%d.png", category));
    return child.tap(child.middle(thumbnail.value()));
  }
}

void play(Child& child) {
  for (const Chore& chore : kChores) {
    if (child.armed(chore.tool)) return rubOne(child, chore);
  }
  if (const auto piece = child.armed("RoomDustbeenDurt_*")) return carryAway(child, "bin the litter", *piece);
  if (const auto toy = child.armed("RoomSetImages_*")) return carryAway(child, "tidy the toys", *toy);
  if (child.armed("RoomDecoMainitem_4_0.png")) {
    child.step("light the lamp");
    return child.followHint();
  }
  if (child.sees("RoomCleningViewThumb_1.png")) decorate(child);
}

const PlayThrough kRoomCleaning("RoomCleaning", play);

}  // namespace
}  // namespace daycare
