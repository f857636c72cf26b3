/*
 * Turns drags into lines between the two ends of a pair. Each pair is offered twice, once from
 * either end, and both offers share its single line. A drag shows the line, redraws it with every
 * move and tests whether the partner is reached; it ends in join() if so and in dropLine() if the
 * finger lifts first.
 */
#include "activities/play/colour_match.h"

namespace daycare {
namespace {

constexpr ColourBoard::Layout kLargeBoard{
    .thingsX = 145, .blobsX = 490, .rowsY = {645, 435, 235}, .scale = 1, .lineWidth = 20};
constexpr Size kBullseye{50, 50};

ParticleSystem& addMatchStars(ActivityScene& hub) {
  return hub.uiLayer().addParticles("MiniToolComplate.plist", OffscreenPoint, {.z = 30, .globalZ = 1});
}

}  // namespace

ColorMatch::ColorMatch(ActivityScene& hub, const ColourBoard& board, Callback onMatched)
    : MiniGamePopup(hub),
      onMatched_(std::move(onMatched)),
      pairs_(board.layOut(*this, kLargeBoard)),
      thingStars_(addMatchStars(hub)),
      blobStars_(addMatchStars(hub)) {
  hub.probe().setScale(0.3);
  for (const ColourPair& pair : pairs_) {
    offerLine(pair, pair.blob, pair.thing);
    offerLine(pair, pair.thing, pair.blob);
  }
}

// The handlers keep references to the pair and its sprites. They stay valid because pairs_ is
// const, so its elements never move.
void ColorMatch::offerLine(const ColourPair& pair, Sprite& start, const Sprite& partner) {
  hub().gestures().offer(
      {.item = start,
       .tag = start.tag(),
       .onBegin = [this, &pair, &start](const Touch& touch) { startLine(pair, start, touch); },
       .onMove =
           [this, &pair, &start, &partner](const Touch& touch) {
             // The line is drawn in the popup's own coordinates, as the sprites' positions are, so
             // the touch has to be converted.
             pair.drawLine(start.position(), toLocal(touch.location));
             if (reaches(touch, partner)) join(pair);
           },
       .onRelease = [this, &pair](const Touch&) { dropLine(pair); }});
}

void ColorMatch::startLine(const ColourPair& pair, Sprite& start, const Touch& touch) {
  playSound("ItemTap.mp3");
  hub().panel().HideSettingPanel();
  start.run(squeeze(0.1, 0.9));
  pair.drawLine(start.position(), toLocal(touch.location));
  pair.line.show();
}

// The target is a 50 by 50 box around the partner's position, whatever the size of its picture, so
// brushing the picture's edge need not count.
bool ColorMatch::reaches(const Touch& touch, const Sprite& partner) {
  hub().probe().follow(touch);
  return hub().probe().box().meets(Rect::around(partner.position(), kBullseye));
}

void ColorMatch::dropLine(const ColourPair& pair) {
  hub().InputLock(0.3);
  pair.line.hide();
  hub().panel().ShowSettingPanel();
}

void ColorMatch::join(const ColourPair& pair) {
  hub().gestures().finish();
  hub().InputLock(0.5);
  // The finger is still down and may be a little off the partner, so the line is drawn again from
  // position to position.
  pair.drawWholeLine();
  cheer(pair.thing, thingStars_);
  cheer(pair.blob, blobStars_);
  hub().panel().ShowSettingPanel();
  playSound("sound_4.mp3");
  // With kPairs at 3, the third join ends the game. The owner hears of it before the popup is told
  // that it is solved.
  if (++GameCount == ColourBoard::kPairs) {
    onMatched_();
    solved();
  }
}

void ColorMatch::cheer(Sprite& end, ParticleSystem& stars) {
  end.setTag(kDone);
  end.run(squeeze(0.1, 0.9));
  stars.restartAt(end.position());
}

}  // namespace daycare
