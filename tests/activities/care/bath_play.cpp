/*
 * Plays the bath by reading the screen afresh at each call and doing one thing there. With the
 * hand in sight, soap and shower are rubbed where it leads and the listed items are carried along
 * it; without it the toys come first and then the towel.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

// The girl's body is listed twice, and only the tag tells the way into the tub from the way out.
constexpr Hinted kHinted[]{
    {"BathViewTopDress.png", kArmed, "top into the basket"},
    {"BathViewBottamDress.png", kArmed, "skirt into the basket"},
    {"BabyBody_*", kArmed, "into the tub"},
    {"BathviewToyPenalThumb_1.png", kArmed, "first toy"},
    {"BabyBody_*", kArmedAgain, "out of the tub"},
    {"BathViewTopStand.png", kArmed, "new top"},
    {"BathViewBootamStand.png", kArmed, "new skirt"},
};

// No hand shows the later toys: each goes to the ghost that appears when it is picked up.
void floatToy(Child& child, const Child::SpriteInfo& thumbnail) {
  // Takes the one digit after the underscore: "BathviewToyPenalThumb_2.png" gives "2", whose ghost
  // is "BathWaterToys_2_1.png".
  const std::string number = thumbnail.file.substr(thumbnail.file.find('_') + 1, 1);
  child.step("toy " + number);
  child.rubWhile(child.middle(thumbnail), [&]() -> std::optional<Point> {
    const auto ghost = child.sees("BathWaterToys_" + number + "_1.png");
    return ghost ? std::optional(child.middle(*ghost)) : std::nullopt;
  });
}

void dry(Child& child, const Child::SpriteInfo& towel) {
  child.step("towel");
  // Aims at a drop that is still armed, so the target moves on as drops are dried, and is empty
  // once none is left.
  child.rubWhile(child.middle(towel), [&]() -> std::optional<Point> {
    const auto drop = child.armed("BathViewSpaWaterDrop.png");
    return drop ? std::optional(child.middle(*drop)) : std::nullopt;
  });
}

void play(Child& child) {
  if (const auto hint = child.hint()) {
    const bool soap = child.armed("BathViewTrayShop.png").has_value();
    if (soap || child.armed("BathSpaShower.png")) {
      child.step(soap ? "soap" : "shower");
      return child.rubAt(hint->from, hint->to);
    }
    if (const Hinted* item = armedAmong(child, kHinted)) {
      child.step(item->step);
      return child.followHint();
    }
  }
  if (const auto thumbnail = child.armed("BathviewToyPenalThumb_*")) return floatToy(child, *thumbnail);
  if (const auto towel = child.armed("BathViewTowel.png")) return dry(child, *towel);
}

const PlayThrough kBath("BathView", play);

}  // namespace
}  // namespace daycare
