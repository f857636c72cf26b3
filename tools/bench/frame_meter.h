#pragma once

#include <string>
#include <vector>

#include "bench/measures.h"
#include "platform/sdl/renderer.h"
#include "support/child.h"

namespace daycare::bench {

// The frames of one stretch of play, in milliseconds.
class Row {
 public:
  explicit Row(std::string name) : name_(std::move(name)) {}

  void addTick(double logic);
  // A drawn frame, which stands for `weight` frames like it.
  void addFrame(double time, int weight, const std::string& step);
  // What a frame, drawn or not, would cost a graphics chip: screens of pixels blended, and draw calls.
  void addCost(double blendedScreens, int batches, const std::string& step);

  const std::string& name() const { return name_; }
  long ticks() const { return ticks_; }
  std::size_t drawn() const { return frames_.size(); }
  double meanLogic() const { return logic_ / static_cast<double>(ticks_); }
  double percentile99() const;
  double longest() const { return longest_; }
  const std::string& longestStep() const { return longestStep_; }
  double blended99() const { return percentile99(blended_); }
  double mostBlended() const { return mostBlended_; }
  const std::string& mostBlendedStep() const { return mostBlendedStep_; }
  double batches99() const { return percentile99(batches_); }
  int mostBatches() const { return mostBatches_; }

 private:
  struct Frame {
    float time;
    int weight;
  };

  static double percentile99(std::vector<float> values);

  std::string name_;
  std::vector<float> blended_;
  std::vector<float> batches_;
  double mostBlended_ = 0;
  std::string mostBlendedStep_;
  int mostBatches_ = 0;
  long ticks_ = 0;
  double logic_ = 0;
  std::vector<Frame> frames_;
  double longest_ = 0;
  std::string longestStep_;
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
