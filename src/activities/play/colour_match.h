#pragma once

#include "activities/play/colour_board.h"
#include "kit/hub.h"

namespace daycare {

// Three things and three blobs of paint. The finger draws a line between each thing and its colour, from
// either end.
class ColorMatch : public MiniGamePopup {
 public:
  ColorMatch(ActivityScene& hub, const ColourBoard& board, Callback onMatched);

 private:
  void offerLine(const ColourPair& pair, Sprite& start, const Sprite& partner);
  void startLine(const ColourPair& pair, Sprite& start, const Touch& touch);
  bool reaches(const Touch& touch, const Sprite& partner);
  void dropLine(const ColourPair& pair);
  void join(const ColourPair& pair);
  void cheer(Sprite& end, ParticleSystem& stars);

  Callback onMatched_;
  Sprite& backdrop_ = addSprite("ColorMatchBg.png", kScreenCentre);
  Sprite& easel_ = addSprite("ColorMatchBgBoard.png", {320, 485});
  const ColourBoard::Pairs pairs_;
  ParticleSystem& thingStars_;
  ParticleSystem& blobStars_;
  int GameCount = 0;  // pairs joined
};

}  // namespace daycare
