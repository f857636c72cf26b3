/*
 * Plays the dressing scene for a simulated child, with at most one task for each call of play. The
 * cream jar comes first, then the powder, then the button that ends the scene, and only when none
 * of these is offered does it turn to the wardrobe. No progress is kept between calls: what to do
 * next is read from the sprites on the screen, such as the ticks on finished categories.
 */
#include <algorithm>

#include "support/play_through.h"

namespace daycare {
namespace {

constexpr int kCategories = 6;

// Leads the tool's tip from one untreated spot to the next, until the game takes the tool from her.
void treat(Child& child, const Child::SpriteInfo& tool, const std::string& marks, Point tip) {
  std::vector<Point> way{child.middle(tool)};
  // The finger holds the tool by its middle, so the tip's offset is taken off: with a tip of
  // (-100, -50), a spot at (300, 400) needs the finger at (400, 450).
  for (const auto& mark : child.all(marks, kIdle)) way.push_back(mark.box.centre() - tip);
  child.carry(way);
}

// A tick is a sprite of its own with no category number, so it is matched by its place.
bool ticked(const Child& child, const Child::SpriteInfo& category) {
  return std::ranges::any_of(child.all("PenalItemDone.png"),
                             [&](const auto& tick) { return category.box.contains(tick.box.centre()); });
}

// Where the hand points, unless the list has been scrolled so that it points between two items.
void pickItem(Child& child, const std::vector<Child::SpriteInfo>& items) {
  const auto hint = child.hint();
  const auto hinted = [&](const auto& item) { return hint && item.box.contains(hint->from); };
  // The list must not be empty; of five items without a usable hint, the one at index 2 is tapped.
  std::ranges::any_of(items, hinted) ? child.followHint() : child.tap(items[items.size() / 2].box.centre());
}

void dress(Child& child) {
  for (int number = 1; number <= kCategories; ++number) {
    const auto category = child.sees(numbered("DressupViewThumb_%d.png", number));
    if (!category || ticked(child, *category)) continue;
    if (const auto items = child.all(numbered("DressupThumbItem_%d_*", number)); !items.empty()) {
      child.step(numbered("pick from list %d", number));
      return pickItem(child, items);
    }
    // Thumbnails of another category are on show, so its list has to give way to this one first.
    if (child.sees("DressupThumbItem_*")) return child.tap(child.middle(*category));
    if (!child.hint()) return;
    child.step("open the wardrobe");
    return child.followHint();
  }
}

void play(Child& child) {
  if (const auto jar = child.armed("DressupPenalTool_1.png")) {
    child.step("cream");
    return treat(child, *jar, "DressupViewCream_Sport.png", {-100, -50});
  }
  if (const auto powder = child.armed("DressupPenalTool_2.png")) {
    child.step("powder");
    return treat(child, *powder, "DressupViewPower_Ingery.png", {-70, -50});
  }
  if (const auto done = child.sees("SettingItem5.png")) {
    child.step("all dressed");
    return child.tap(child.middle(*done));
  }
  dress(child);
}

const PlayThrough kDressUp("DressupView", play);

}  // namespace
}  // namespace daycare
