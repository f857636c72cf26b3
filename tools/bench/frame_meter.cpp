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

void Row::addFrame(double time, int weight, const std::string& step) {
  frames_.push_back({static_cast<float>(time), weight});
  if (time <= longest_) return;
  longest_ = time;
  longestStep_ = step;
}

void Row::addCost(double blendedScreens, int batches, const std::string& step) {
  if (blendedScreens > mostBlended_) {
    mostBlended_ = blendedScreens;
    mostBlendedStep_ = step;
  }
  mostBatches_ = std::max(mostBatches_, batches);
  blended_.push_back(static_cast<float>(blendedScreens));
  batches_.push_back(static_cast<float>(batches));
}

double Row::percentile99(std::vector<float> values) {
  if (values.empty()) return 0;
  const auto slower = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 100);
  std::ranges::nth_element(values, slower, std::greater());
  return *slower;
}

double Row::percentile99() const {
  std::vector<Frame> frames = frames_;
  std::ranges::sort(frames, std::greater(), &Frame::time);
  long all = 0;
  for (const Frame& frame : frames) all += frame.weight;
  long slower = 0;
  for (const Frame& frame : frames) {
    slower += frame.weight;
    if (100 * slower > all) return frame.time;
  }
  return 0;
}

FrameMeter::FrameMeter(Child& child, sdl::Renderer& renderer, double screenPixels)
    : child_(child), renderer_(renderer), screenPixels_(screenPixels) {
  child_.beforeTick = [this] { watch_.lap(); };
  child_.afterTick = [this] { finishFrame(); };
}

FrameMeter::~FrameMeter() { child_.beforeTick = child_.afterTick = {}; }

void FrameMeter::record(Row& row, int oneIn) {
  row_ = &row;
  oneIn_ = oneIn;
}

void FrameMeter::finishFrame() {
  const DrawList& frame = director().listForDrawing();
  const double logic = watch_.lap();
  row_->addTick(logic);

  const bool eventful = renderer_.load(frame) > 0 || logic > kUsualTickMilliseconds;
  const bool painted = eventful || ++ordinary_ % oneIn_ == 0;
  if (painted) {
    renderer_.paint(frame);
    renderer_.finish();
    row_->addFrame(logic + watch_.lap(), eventful ? 1 : oneIn_, child_.currentStep());
  }
  // Counted for every frame, after the clock has stopped.
  const sdl::Strokes::Tally cost = painted ? renderer_.lastTally() : renderer_.tally(frame);
  row_->addCost(cost.blendedPixels / screenPixels_, cost.batches, child_.currentStep());
}

}  // namespace daycare::bench
