/*
 * Plays the feeding and both kitchens for a simulated child, one action for each call of play. A
 * showing hand is followed first, then comes the stirring, and last the table of things that are
 * carried to the arrow. The state is read from what is armed on the screen, so the same function
 * serves all three scenes; dish tells from the trace which kitchen was used.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

// Something that hops until it is carried to the arrow.
struct Carry {
  const char* step;
  const char* file;
  Point tip;  // from the finger to the end that must reach the arrow
  // The state in which the item offers itself; the spoonful alone differs from the default.
  int tag = kArmed;
};

// Searched from the top, and the first armed item is carried. Without a tip, the finger's own
// place must reach the arrow.
constexpr Carry kCarries[]{
    {"ghee", "ShopMakingPenalTool_2.png", {-50, -30}},
    {"flour", "ShopMakingPenalTool_3.png"},
    {"jaggery", "ShopMakingPenalTool_5_1.png"},
    {"water", "ShopMakingPenalTool_6.png"},
    {"ladle", "ShopMakingPenalTool_9.png", {-130, -80}},
    {"spoonful", "MakingFoodSpoon_1.png", {-120, -20}, kArmedAgain},
    {"bread", "SWVPenalTool_1.png"},
    {"butter", "SWVPenalTool_2.png"},
    {"fruit", "SWVFrootPenalPart_*"},
    {"cheese", "SWVPenalTool_9.png"},
    {"cocoa", "SWVPowderBottle.png"},
    {"eat the sandwich", "ThinkPopupItem_2.png"},
};

void followHand(Child& child, const std::string& step) {
  child.step(step);
  child.followHint();
}

void playHinted(Child& child) {
  if (child.armed("FoodViewBib.png")) return followHand(child, "bib");
  if (child.armed("FoodMakingThinking_Popup_?.png")) return followHand(child, "wish");
  if (child.armed("ShopMakingViewStoveBtn.png")) return followHand(child, "stove on");
  if (child.armed("ShopMakingViewStoveBtn_1.png", kArmedAgain)) return followHand(child, "stove off");
  if (child.armed("FoodViewTowel.png")) {
    child.step("wipe her mouth");
    child.rubAt(child.hint()->from, child.hint()->to);
  }
}

void play(Child& child) {
  if (child.hint()) return playHinted(child);
  if (const auto spoon = child.armed("ShopMakingPenalTool_4.png")) {
    child.step("stir");
    const Point from = child.middle(*spoon);
    // The arrow moves while she stirs and may be hidden for a moment; the last place seen is kept
    // in the lambda and used until it shows again.
    return child.rubWhile(from, [&, spot = from]() mutable { return spot = child.arrow().value_or(spot); });
  }
  for (const Carry& carry : kCarries) {
    if (const auto item = child.armed(carry.file, carry.tag)) {
      child.step(carry.step);
      return child.carryToArrow(child.middle(*item), carry.tip);
    }
  }
}

// The dish that she wished for, by the kitchen that cooked it.
std::string dish(const Child& child) {
  // Read backwards, so that the latest kitchen counts when both have been visited.
  for (auto line = child.trace().rbegin(); line != child.trace().rend(); ++line) {
    if (line->kind == Trace::Kind::kScene && (line->text == "ShupView" || line->text == "SendwichMakingView"))
      return line->text;
  }
  return {};
}

const PlayThrough kFeeding("MakingFoodView", play, {{"ShupView", "SendwichMakingView"}, dish});

}  // namespace
}  // namespace daycare
