/*
 * Builds the mark, remedy and glow of each spot, and finds the spot that a tool touches. The tag
 * on the mark is the only record of treatment: treat() sets it, and the search, the glows and the
 * healing read it. Spots on the same part of the girl share that part's probe and sparkles.
 */
#include "activities/dress/skin_spots.h"

#include "engine/audio.h"
#include "kit/motions.h"

namespace daycare {

SkinPatch::SkinPatch(Node& part, int z)
    : part(part),
      z(z),
      probe(part.add<HitProbe>()),
      sparkles(part.addParticles("MiniToolComplate.plist", OffscreenPoint, {.z = 30, .globalZ = 1})) {
  probe.setScale(0.3);
}

void SkinSpots::Spot::treat() const {
  mark.setTag(kDone);
  glow.hide();
}

void SkinSpots::Spot::reward() const {
  patch.sparkles.restartAt(mark.position());
  playSound("puzzle_success.mp3");
}

SkinSpots::SkinSpots(const Kind& kind, const std::vector<Place>& places) {
  for (const Place& place : places) {
    const auto add = [&place](const std::string& file, Look look) -> Sprite& {
      look.z = place.patch.z;
      return place.patch.part.addSprite(file, place.at, look);
    };
    spots_.push_back({.patch = place.patch,
                      .mark = add(kind.mark, place.markLook),
                      .remedy = add(kind.remedy, kind.unapplied),
                      .glow = add("GlowHint.png", {.scale = kind.glowScale, .hidden = true})});
    // The pulse runs from the start, even while the glow is hidden, so showing and hiding only
    // switch visibility.
    spots_.back().glow.run(pulse(0.3, kind.glowScale + 0.1, kind.glowScale));
  }
}

int SkinSpots::openSpotAt(const Touch& touch, Point tip) const {
  // If the tip meets two untreated marks at once, the one listed first wins.
  for (int index = 1; index <= count(); ++index) {
    const Spot& candidate = spot(index);
    // The probe is placed before it is tested, since it still stands where the last touch left it.
    candidate.patch.probe.follow(touch, tip);
    if (!candidate.treated() && candidate.patch.probe.meets(candidate.mark)) return index;
  }
  return 0;
}

void SkinSpots::showGlows() const {
  for (const Spot& spot : spots_) spot.glow.setVisible(!spot.treated());
}

void SkinSpots::hideGlows() const {
  for (const Spot& spot : spots_) spot.glow.hide();
}

void SkinSpots::heal() const {
  for (const Spot& spot : spots_) {
    if (!spot.treated()) continue;
    spot.mark.run(fadeTo(10, 0));
    spot.remedy.run(fadeTo(10, 0));
  }
}

}  // namespace daycare
