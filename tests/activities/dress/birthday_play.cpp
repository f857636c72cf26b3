/*
 * Plays the birthday from the room to the cake and the meal. Each call reads the screen and makes
 * at most one gesture: first a done button, then the categories of the room, then the tools for
 * the cake, the slices, and last the towel or the candle. Helpers find their targets by tint,
 * position or arrow, since several things share a picture.
 */
#include <algorithm>
#include <cmath>

#include "support/play_through.h"

namespace daycare {
namespace {

using Seen = Child::SpriteInfo;

// Follows the hand only if it starts on one of these items. Otherwise it taps the one whose centre
// is nearest to a height of 500: of two at 360 and 620 the second, being 120 away and not 140. The
// list must not be empty, or there is no minimum to take.
void chooseItem(Child& child, const std::vector<Seen>& items) {
  const auto hint = child.hint();
  if (hint && std::ranges::any_of(items, [&](const Seen& item) { return item.box.contains(hint->from); }))
    return child.followHint();
  const auto offCentre = [](const Seen& item) { return std::abs(item.box.centre().y - 500); };
  child.tap(child.middle(std::ranges::min(items, {}, offCentre)));
}

// Works on the first category that has no tick.
void decorate(Child& child) {
  for (int category = 1; category <= 3; ++category) {
    // Needs the thumbnail to be in sight, which play makes sure of by counting all three before it
    // comes here.
    const Seen thumbnail = *child.sees(numbered("BCVMainThumb_%d.png", category));
    // The ticks all look alike, so the place of a tick tells which category it belongs to.
    const auto ticks = [&](const Seen& tick) { return thumbnail.box.contains(tick.box.centre()); };
    if (std::ranges::any_of(child.all("PenalItemDone.png"), ticks)) continue;

    if (const auto items = child.all(numbered("BCVSubThumb_%d_*", category)); !items.empty()) {
      child.step(numbered("choose decoration %d", category));
      return chooseItem(child, items);
    }
    child.step(numbered("open category %d", category));
    // With the list of another category open, a hand is not followed; the tap on the thumbnail
    // changes over to this one.
    const bool nothingOpen = !child.sees("BCVSubPenal.png");
    return nothingOpen && child.hint() ? child.followHint() : child.tap(child.middle(thumbnail));
  }
}

// A piece goes where its grey copy appears.
void carryToGuide(Child& child, const Seen& tool) {
  child.carryTo(child.middle(tool), [&]() -> std::optional<Point> {
    for (const Seen& guide : child.all("BCVMoveItem_*")) {
      if (guide.node->tint() != DropGuide::kGrey) continue;
      // Pieces already placed have the same picture: with the second strawberry there are three,
      // so only the first of a kind gets a look of its own.
      const bool firstOfItsKind = child.all(guide.file).size() == 2;  // the piece and its guide
      if (firstOfItsKind) child.look(child.currentStep() + ", held");
      return guide.box.centre();
    }
    return std::nullopt;
  });
}

void spreadCream(Child& child, const Seen& bag) {
  std::optional<Point> spot;
  // Keeps the spot from the first arrow it sees, so the rubbing stays there even if the arrow
  // moves or goes.
  child.rubWhile(child.middle(bag), [&]() -> std::optional<Point> {
    if (!spot && child.arrow()) spot = *child.arrow() + Point{135, 135};
    return spot;
  });
}

void useTool(Child& child, const Seen& tool) {
  child.step(tool.file.substr(0, tool.file.find('.')));
  if (child.hint()) return child.followHint();
  if (child.armed("BCVTryTool_[246].png")) return spreadCream(child, tool);
  // The lighter works with its tip, 180 to the left of the finger and 30 above it, so the finger
  // has to stop beside the arrow.
  if (child.armed("BCVTryTool_23.png")) return child.carryToArrow(child.middle(tool), {-180, 30});
  carryToGuide(child, tool);
}

void play(Child& child) {
  // Once the completion sound has been heard, the button is no longer taken for a done button.
  if (const auto done = child.sees("SettingItem5.png"); done && !child.heard("ViewComplateSound.mp3")) {
    child.step(child.sees("BCVDownPenal.png") ? "the room is ready" : "the cake is ready");
    return child.tap(child.middle(*done));
  }
  if (child.all("BCVMainThumb_*").size() == 3) return decorate(child);
  if (const auto tool = child.armed("BCVTryTool_*")) return useTool(child, *tool);
  if (const auto slice = child.armed("BCVCakePice_*")) {
    child.step(numbered("slices left: %d", static_cast<int>(child.all("BCVCakePice_*", kArmed).size())));
    return child.hint() ? child.followHint() : child.carryToArrow(child.middle(*slice));
  }
  // Without the hand nothing is due, and the call ends without a touch.
  if (!child.hint()) return;
  if (child.armed("FoodViewTowel.png")) {
    child.step("wipe her mouth");
    return child.rubAt(child.hint()->from, child.hint()->to);
  }
  child.step("blow out the candle");
  child.followHint();
}

const PlayThrough kBirthday("BirthdayCakeView", play);

}  // namespace
}  // namespace daycare
