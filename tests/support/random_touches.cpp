/*
 * Draws its gestures from one seeded source, so the order of the draws decides the whole run. Each
 * act is a scribble, an interruption, a short spell of proper play or a wait, and the tempting
 * points are looked up afresh as the screen changes.
 */
#include "support/random_touches.h"

#include "support/play_through.h"

namespace daycare {

Point RandomTouches::anywhere() {
  const Size visible = director().visibleSize();
  return Point{random_.fraction() * visible.width, random_.fraction() * visible.height} - layerOffset();
}

Point RandomTouches::somewhereTempting() {
  // 1 to 3 take the hint or else the arrow; without either they join 4 to 6, which pick a sprite
  // that is not idle. 7 and 8 pick any sprite, 9 and 10 any point.
  const int choice = random_.between(1, 10);
  if (const auto hint = child_.hint(); hint && choice <= 3) return hint->from;
  if (const auto arrow = child_.arrow(); arrow && choice <= 3) return *arrow;

  std::vector<Driver::SpriteInfo> sprites = child_.sprites();
  if (choice <= 6) std::erase_if(sprites, [](const auto& sprite) { return sprite.tag == kIdle; });
  if (choice > 8 || sprites.empty()) return anywhere();
  return child_.middle(sprites[random_.between(0, static_cast<int>(sprites.size()) - 1)]);
}

int RandomTouches::act() {
  if (!mayLeave_ && closeOverlay(child_)) return 2;
  const int choice = random_.between(1, 100);
  if (choice <= 70) return scribble();
  if (choice <= 76) {
    interrupt();
  } else if (choice <= 88) {
    playProperly();
  } else {
    child_.wait(random_.fraction() * 1.5);
  }
  return 1;
}

int RandomTouches::scribble() {
  Point finger = somewhereTempting();
  if (!mayLeave_ && child_.activity() != nullptr) {
    for (const auto& arrowButton : child_.all("SettingItem5.png")) {
      // The file alone does not tell next from the picker's close button; the parent does.
      if (arrowButton.node->parent() == &child_.activity()->panel() && arrowButton.box.contains(finger))
        return 0;
    }
  }
  child_.down(finger);
  // Counts the finger going down and up; each move adds one.
  int events = 2;
  // -1 and 0 give no stroke, so two draws in five are plain taps.
  for (int strokes = random_.between(-1, 3); strokes > 0; --strokes) {
    // Ten moves reach the target; twelve overshoot it by a fifth of the way.
    const Point step = (somewhereTempting() - finger) * 0.1;
    for (int moves = random_.between(1, 12); moves > 0; --moves, ++events)
      child_.move(finger = finger + step);
    if (random_.between(1, 12) == 1) interrupt();
  }
  // Now and then the finger stays down, and the next one takes over.
  if (random_.between(1, 10) > 1) child_.up();
  child_.wait(random_.fraction() * 0.3);
  return events;
}

void RandomTouches::interrupt() {
  if (random_.between(0, 1) == 0) {
    child_.back();
    return;
  }
  child_.background();
  child_.foreground();
}

void RandomTouches::playProperly() {
  const double until = child_.time() + random_.fraction() * 3;
  // A scribble may have left the finger down, and proper play starts with none.
  child_.up();
  if (child_.activity() != nullptr) playUntil(child_, [&] { return child_.time() >= until; });
}

}  // namespace daycare
