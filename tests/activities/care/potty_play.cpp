/*
 * Plays the potty activity by finding, from the armed sprites and their tags, the step that is
 * due, and making one gesture for it. The girl's body serves three steps, onto the chair, the rub
 * and off the chair, and its three tags keep them apart.
 */
#include "support/play_through.h"

namespace daycare {
namespace {

// Along the hand if it shows. It does not come back after a miss, and then the arrow leads.
void carry(Child& child, const std::string& step, const Child::SpriteInfo& item) {
  child.step(step);
  child.hint() ? child.followHint() : child.carryToArrow(child.middle(item));
}

// The turn of the arrow tells the direction: none is up, negative is left, positive is right. At
// -90 the finger goes by {-100, 0}, twice the fifty units that a fold has to exceed.
void fold(Child& child, const Child::SpriteInfo& arrow) {
  const float rotation = arrow.node->rotation();
  child.step(rotation == 0 ? "fold up" : rotation < 0 ? "fold left" : "fold right");
  const Point way = rotation == 0 ? Point{0, 100} : Point{rotation < 0 ? -100 : 100, 0};
  child.drag(child.middle(arrow), child.middle(arrow) + way);
}

void play(Child& child) {
  if (const auto girl = child.armed("BabyBody_*")) return carry(child, "onto the chair", *girl);
  if (child.armed("BabyBody_*", kArmedAgain) && child.hint()) {
    child.step("rub her tummy");
    return child.followHint();
  }
  if (const auto diaper = child.armed("PottyViewDiper_2.png")) return carry(child, "into the bin", *diaper);
  if (const auto girl = child.armed("BabyBody_*", kArmedThirdTime))
    return carry(child, "off the chair", *girl);
  if (const auto towel = child.armed("PottyViewTowel.png")) {
    child.step("wipe the chair");
    return child.rubAt(child.middle(*towel), {301, 431});
  }
  // The pack stays armed behind the popup, so its tag alone would keep the folds below from being
  // reached; the hand has to show as well.
  if (child.armed("Dyper_Animation_1.png") && child.hint()) {
    child.step("open the pack");
    return child.followHint();
  }
  if (const auto arrow = child.sees("Dyper_Animation_Arrow.png")) return fold(child, *arrow);
  if (const auto pack = child.armed("Dyper_Animation_4.png", kArmedAgain))
    return carry(child, "new diaper", *pack);
}

const PlayThrough kPotty("PottyView", play);

}  // namespace
}  // namespace daycare
