/*
 * Turns finger moves into opacity steps and into sounds that keep a minimum distance in time.
 */
#include "kit/rubbing.h"

#include "engine/director.h"
#include "kit/conventions.h"

namespace daycare {

bool RubFill::rub(Node& target) const {
  const bool filling = step > 0;
  // Judged before stepping: with step -10 and threshold 20, opacity 25 becomes 15, and only the
  // next move finishes it.
  const bool done = filling ? target.opacity() > threshold : target.opacity() < threshold;
  if (!done) {
    target.setOpacity(target.opacity() + step);
    return false;
  }
  if (snaps) target.setOpacity(filling ? 255 : 0);
  target.setTag(kDone);
  return true;
}

bool OpacityTimer::play() {
  const double now = director().time();
  if (playedAt_ && now - *playedAt_ < seconds_) return false;
  playedAt_ = now;
  playSound(sound_);
  return true;
}

}  // namespace daycare
