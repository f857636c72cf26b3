/*
 * Keeps three decorations on screen, each shown plain until the child picks a picture for it in
 * the category panel. The panel reports a choice through two callbacks: one sends a passing copy
 * to the decoration's place, the other changes the decoration itself and restarts its particles.
 * Both find their target by the category number in the choice.
 */
#include "activities/dress/party_decorations.h"

#include <utility>

namespace daycare {
namespace {

// Item 0 is what hangs there before a choice, so the table starts as BCVMainItem_1_0.png.
constexpr int kPlainItem = 0;

std::string pictureOf(int category, int item) { return numbered("BCVMainItem_%d_%d.png", category, item); }

}  // namespace

// The decorations are listed in the order of Category, because decoration() looks one up by its
// number less one: kBalloons is 3 and sits at index 2.
PartyDecorations::PartyDecorations(ActivityScene& scene, Callback onDone)
    : scene_(scene),
      decorations_{addDecoration(kTable, scene.figureLayer(), {253, 145}, {255, 260}),
                   addDecoration(kGarland, scene.uiLayer(), {325, 965}, {327, 968}),
                   addDecoration(kBalloons, scene.uiLayer(), {75, 342}, {89, 345})},
      panel_(scene, {.strip = "BCVDownPenal.png",
                     .stripWaitsBelow = false,
                     .categoryThumbnails = "BCVMainThumb_%d.png",
                     .firstX = 95,
                     .spacing = 150,
                     .itemCounts = {7, 7, 7},
                     .itemThumbnails = "BCVSubThumb_%d_%d.png",
                     .itemGap = 10,
                     .listHintAtOnce = false,
                     .onChosen = [this](const CategoryPanel::Choice& choice) { sendFlying(choice); },
                     .onApplied = [this](const CategoryPanel::Choice& choice) { putUp(choice); },
                     .onDone = std::move(onDone)}) {
  Sprite& balloons = decoration(kBalloons).sprite;
  // With the anchor in the middle of the lower edge, the balloons sway about their foot.
  balloons.setAnchor({0.5, 0});
  balloons.run(forever(rotateTo(3, -5), rotateTo(3, 5)));
  scene.lockNode().run(delay(0.5), [this] { hintFirstCategory(); });
}

PartyDecorations::Decoration PartyDecorations::addDecoration(Category category, Layer& layer, Point at,
                                                             Point particlesAt) {
  return {layer.addSprite(pictureOf(category, kPlainItem), at),
          scene_.uiLayer().addParticles(numbered("BirthDayItemPartical_%d.plist", category), particlesAt)};
}

void PartyDecorations::hintFirstCategory() {
  scene_.hand().setTint({200, 20, 170});
  scene_.hand().showAndTapAt(fromBottom(166, 101), 180);
}

// A table is pushed in from the side; the others grow from the finger.
void PartyDecorations::sendFlying(const CategoryPanel::Choice& choice) {
  Sprite& target = decoration(choice.category).sprite;
  target.setTag(kDone);
  const std::string picture = pictureOf(choice.category, choice.item);
  if (choice.category == kTable) {
    // This table is a copy that removes itself after its slide; the choice stays on screen because
    // putUp() changes the real one.
    scene_.uiLayer()
        .addSprite(picture, target.position() + EntryOffset::kFarLeft, {.z = 20})
        .run(moveTo(0.4, target.position()), removeSelf());
  } else {
    // The copy takes over the target's anchor. Anchored at its middle, a copy of the balloons
    // would end half its height too low.
    panel_.flyCopy(picture, choice.tappedAt, target.position()).setAnchor(target.anchor());
  }
}

void PartyDecorations::putUp(const CategoryPanel::Choice& choice) {
  decoration(choice.category).sprite.setPicture(pictureOf(choice.category, choice.item));
  decoration(choice.category).particles.restart();
}

}  // namespace daycare
