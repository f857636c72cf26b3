#pragma once

#include <deque>
#include <string>

#include "bench/frame_meter.h"

namespace daycare::bench {

// For play that is not there to be timed: one frame in so many is painted.
inline constexpr int kRarely = 1009;

// One game, from its launch, played by the play-throughs on the real renderer and the real mixer. All that is
// played throws std::runtime_error if the child gets stuck.
class Day {
 public:
  Day(sdl::Renderer& renderer, SoundDevice& sound, Size window);

  // From the first loading scene to the activity list.
  void arrive(int oneIn);
  // Each activity to its end, with its picker and its quit dialog, and the loading scenes between them.
  void playRound(int oneIn);
  // The busiest moments, with every frame painted, but for one in so many of the ordinary frames of the
  // wardrobe's lists as they scroll.
  void playCloseUps(int scrollingOneIn);

  // What has been measured since it was last taken.
  std::deque<Row> takeRows() { return std::exchange(rows_, {}); }

 private:
  void record(const std::string& row, int oneIn);
  void tap(const std::string& button, double thenWait);
  void open(std::string_view activity);
  void scrollWardrobe(int oneIn);
  void throwConfetti();

  Child child_;
  FrameMeter meter_;
  std::deque<Row> rows_;
  Row unlisted_{"on the way to a close-up"};
};

}  // namespace daycare::bench
