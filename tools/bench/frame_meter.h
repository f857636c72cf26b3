#pragma once

#include <string>
#include <vector>

#include "bench/measures.h"
#include "platform/sdl/renderer.h"
#include "support/child.h"

namespace daycare::bench {

// The frames of one stretch of play: their time in milliseconds, and what they would cost a graphics chip.
class Row {
 public:
  // What a graphics chip, whatever the machine, would be given to do: screens of pixels blended, and calls.
  struct Cost {
    double blendedScreens;
    int batches;
  };

  explicit Row(std::string name) : name_(std::move(name)) {}

  void addTick(double logic);
  // A painted frame, which stands for `weight` frames like it.
  void addFrame(double time, Cost cost, int weight, const std::string& step);

  const std::string& name() const { return name_; }
  long ticks() const { return ticks_; }
  std::size_t drawn() const { return frames_.size(); }
  double meanLogic() const { return logic_ / static_cast<double>(ticks_); }
  double percentile99() const { return percentile99(&Frame::time); }
  double longest() const { return longest_; }
  const std::string& longestStep() const { return longestStep_; }
  double blended99() const { return percentile99(&Frame::blended); }
  double mostBlended() const { return mostBlended_; }
  const std::string& mostBlendedStep() const { return mostBlendedStep_; }
  double batches99() const { return percentile99(&Frame::batches); }
  int mostBatches() const { return mostBatches_; }

 private:
  struct Frame {
    float time;
    float blended;
    float batches;
    int weight;
  };

  double percentile99(float Frame::*figure) const;

  std::string name_;
  long ticks_ = 0;
  double logic_ = 0;
  std::vector<Frame> frames_;
  double longest_ = 0;
  std::string longestStep_;
  double mostBlended_ = 0;
  std::string mostBlendedStep_;
  int mostBatches_ = 0;
};

// Times each tick of the child's game, with the listing and the loading of its frame. Painting them all would
// take minutes, so it paints every frame that has had more than the usual to do, and an even sample of the
// rest.
class FrameMeter {
 public:
  FrameMeter(Child& child, sdl::Renderer& renderer, double screenPixels);
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;
  ~FrameMeter();

  // The frames from now on go to this row, and one in so many ordinary ones is painted.
  void record(Row& row, int oneIn);

 private:
  void finishFrame();

  Child& child_;
  sdl::Renderer& renderer_;
  double screenPixels_;
  Stopwatch watch_;
  Row* row_ = nullptr;
  int oneIn_ = 1;
  long ordinary_ = 0;
};

}  // namespace daycare::bench
