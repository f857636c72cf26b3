/*
 * Adds a tinted note to a layer and leaves it to remove itself, so a FloatingNote is only a recipe
 * and can be a temporary.
 */
#include "activities/play/floating_note.h"

#include "engine/engine.h"

namespace daycare {

void FloatingNote::release(Node& layer, Color colour) const {
  Sprite& note = layer.addSprite(numbered("PianoMusicPartical_%d.png", randomInt(1, 4)), from,
                                 {.globalZ = 1, .scale = scale, .opacity = opacity});
  note.setTint(colour);
  const Point to{from.x + randomInt(-50, 50), endHeight ? *endHeight : randomInt(600, 800)};
  note.run(together(moveTo(2, to), scaleTo(2, endScale)), removeSelf());
}

// Key 1 takes colours[0]. A key must lie between 1 and the number of colours, and the span must
// not be empty.
Color noteColour(std::span<const Color> colours, std::optional<int> key) {
  return colours[(key ? *key : randomInt(1, static_cast<int>(colours.size()))) - 1];
}

}  // namespace daycare
