/*
 * Builds the shared moves as Action values that do nothing until a node runs them. The sliding and
 * popping-in ones start with their sound, so sound and movement begin together.
 */
#include "kit/motions.h"

#include "engine/engine.h"

namespace daycare {

Action slideIn(double seconds, Point home) {
  return sequence(sound("Panel Entry.mp3"), moveTo(seconds, home));
}
Action slideOut(double seconds, Point away) {
  return sequence(sound("Panel Exit.mp3"), moveTo(seconds, away));
}
Action popIn() { return sequence(sound("Panel Entry.mp3"), scaleTo(0.2, 1)); }

Action flyBack(Point home, double seconds, Ease ease) { return moveTo(seconds, home).eased(ease); }

Action hopInPlace(Point home) { return forever(jumpTo(1, home, 10, 1)); }

Action wobble(double seconds, double scale, double depth) {
  // With scale 1 and depth 0.1 the size goes to 0.9 by 1, then 1 by 0.9, then 1 by 1, in three
  // times `seconds`.
  return sequence(scaleTo(seconds, scale - depth, scale), scaleTo(seconds, scale, scale - depth),
                  scaleTo(seconds, scale));
}

Action preloading(const std::vector<std::string>& sounds) {
  std::vector<Action> steps;
  // The file name is captured by value, since the callback runs long after this loop has ended.
  for (const std::string& file : sounds)
    steps.push_back(sequence(delay(0.03), [file] { audio().preloadEffect(file); }));
  return sequence(std::move(steps));
}

Action popOpen() { return scaleTo(0.5, 1).eased(Ease::kElasticInOut); }
Action popShut() { return scaleTo(0.3, 0).eased(Ease::kElasticInOut); }

}  // namespace daycare
