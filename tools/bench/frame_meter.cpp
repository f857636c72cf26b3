/*
 * Times each tick of the child and, for the frames it chooses to paint, the drawing as well.
 * Frames that load something or follow a slow tick are all painted; of the rest only one in so
 * many is, and it is weighted to stand for those skipped. The rows gather the totals, the worst
 * cases and the percentiles.
 */
#include "bench/frame_meter.h"

namespace daycare::bench {
namespace {

// A tick that takes longer has built a scene or a popup, decoded a sound or saved.
constexpr double kUsualTickMilliseconds = 0.5;

}  // namespace

void Row::addTick(double logic) {
  ++ticks_;
  logic_ += logic;
}

void Row::addFrame(double time, Cost cost, int weight, const std::string& step) {
  frames_.push_back({static_cast<float>(time), static_cast<float>(cost.blendedScreens),
                     static_cast<float>(cost.batches), weight});
  mostBatches_ = std::max(mostBatches_, cost.batches);
  if (cost.blendedScreens > mostBlended_) {
    mostBlended_ = cost.blendedScreens;
    mostBlendedStep_ = step;
  }
  // Has to stay last: the costs above count even for a frame that is not the longest.
  if (time <= longest_) return;
  longest_ = time;
  longestStep_ = step;
}

double Row::percentile99(float Frame::*figure) const {
  std::vector<Frame> frames = frames_;
  // Slowest first, until more than 1% of the weight is passed. With 40 ms at weight 1, and 5 ms
  // and 4 ms at weight 50 each, the answer is 5 ms.
  std::ranges::sort(frames, std::greater(), figure);
  long all = 0;
  for (const Frame& frame : frames) all += frame.weight;
  long slower = 0;
  for (const Frame& frame : frames) {
    slower += frame.weight;
    if (100 * slower > all) return frame.*figure;
  }
  return 0;
}

FrameMeter::FrameMeter(Child& child, sdl::Renderer& renderer, double screenPixels)
    : child_(child), renderer_(renderer), screenPixels_(screenPixels) {
  child_.beforeTick = [this] { watch_.lap(); };
  child_.afterTick = [this] { finishFrame(); };
}

// The hooks hold a pointer to this meter, so they must not outlive it.
FrameMeter::~FrameMeter() { child_.beforeTick = child_.afterTick = {}; }

void FrameMeter::record(Row& row, int oneIn) {
  row_ = &row;
  oneIn_ = oneIn;
}

void FrameMeter::finishFrame() {
  const DrawList& frame = director().listForDrawing();
  const double logic = watch_.lap();
  row_->addTick(logic);

  // The load stands first so that it runs for every frame, even after a slow tick.
  const bool eventful = renderer_.load(frame) > 0 || logic > kUsualTickMilliseconds;
  if (!eventful && ++ordinary_ % oneIn_ != 0) return;
  renderer_.paint(frame);
  renderer_.finish();
  const double time = logic + watch_.lap();
  // Counted after the clock has stopped.
  const sdl::Strokes::Tally tally = renderer_.painted();
  row_->addFrame(time, {tally.blendedPixels / screenPixels_, tally.batches}, eventful ? 1 : oneIn_,
                 child_.currentStep());
}

}  // namespace daycare::bench
