/*
 * Opens a bubble, offers the wished-for picture for a tap under the hand, and on that tap closes
 * the bubble and starts what was wished for.
 */
#include "kit/think_bubble.h"

#include "kit/activity_scene.h"

namespace daycare {

ThinkBubble::ThinkBubble(ActivityScene& scene, Point at, bool flipped)
    : Sprite("FoodMakingThinking_Popup.png"), scene_(scene) {
  arrange(at, {.scale = 0, .anchor = Point{0.8, 0}, .flipX = flipped});
}

void ThinkBubble::open(Wish wish) {
  run(scaleTo(0.3, wish.openScale), [this, wish] {
    scene_.gestures().offer({.item = wish.picture,
                             .onlyIf = [this](const Touch& touch) { return scene_.hand().isUnder(touch); },
                             .onBegin = [this, wish](const Touch&) { grant(wish); }});
    scene_.hand().tapAt(wish.hintAt, -60);
  });
}

void ThinkBubble::grant(const Wish& wish) {
  // Withdrawn before anything else, so that a second tap cannot grant the same wish again.
  scene_.gestures().withdraw(wish.picture);
  scene_.hand().park();
  playSound("ItemTap.mp3");
  scene_.InputLock(3);
  if (wish.onTapped) wish.onTapped();

  const double scale = wish.picture.scaleY();
  // `start` is copied because the callback runs after grant has returned, when the wish it refers
  // to may be gone.
  wish.picture.run(squeeze(0.1, scale - 0.1, scale), [this, start = wish.start] {
    setScale(0);
    audio().stopAllEffects();
    start();
  });
}

}  // namespace daycare
