// Plays the game on the real renderer and times it. Figures are ratios to floors taken in the same run, so
// that they mean much the same on any machine. The README explains them.

#include <cstdio>
#include <iostream>
#include <string_view>

#include "bench/day.h"
#include "bench/floors.h"
#include "bench/launch.h"
#include "engine/engine.h"
#include "platform/desktop/heap.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/offscreen.h"

namespace daycare::bench {
namespace {

constexpr int kOneIn = 31;  // a prime, so as not to fall in step with an animation
constexpr int kCrowd = 500;

class Complaints : public Trace {
  void record(Kind, std::string_view text) override { std::cerr << "Cannot read " << text << '\n'; }
};

class Crowd : public Scene {
 public:
  Crowd() {
    for (int i = 0; i < kCrowd; ++i) {
      Sprite& sprite = addSprite("AppIcon.png", Point(randomInt(0, 640), randomInt(0, 1136)), {.scale = 0.2});
      sprite.run(forever(moveBy(0.4, {30, 10}), moveBy(0.4, {-30, -10})));
      sprite.run(forever(together(rotateBy(1, 360), sequence(fadeTo(0.5, 100), fadeTo(0.5, 255)))));
    }
  }
};

double millisecondsToTickAndListACrowd() {
  constexpr int kTicks = 600;
  const Driver game({.scene = [] { return std::make_unique<Crowd>(); }});
  Stopwatch watch;
  for (int i = 0; i < kTicks; ++i) {
    director().tick();
    director().listForDrawing();
  }
  return watch.lap() / kTicks;
}

double megabytesOfABareWindow(sdl::Renderer& renderer) {
  DrawList nothing;
  nothing.start(kDesignSize);
  renderer.draw(nothing);
  renderer.finish();
  return peakMegabytes();
}

struct Figures {
  double frame = 0;
  double logic = 0;
  double open = 0;
};

// Answers the worst of each column, or the worst so far if that is worse.
Figures printRows(const std::deque<Row>& rows, const Floors& floors, Figures worst = {}) {
  std::printf("%-20s%7s%8s%7s%7s%7s   %s\n", "", "frames", "painted", "frame", "logic", "open",
              "longest frame");
  for (const Row& row : rows) {
    const Figures own{row.percentile99() / floors.frame(), row.meanLogic() / floors.frame(),
                      row.longest() / floors.backdrop()};
    std::printf("%-20s%7ld%8zu%7.2f%7.3f%7.2f   %4.1f ms, %s\n", row.name().c_str(), row.ticks(), row.drawn(),
                own.frame, own.logic, own.open, row.longest(), row.longestStep().c_str());
    worst = {std::max(worst.frame, own.frame), std::max(worst.logic, own.logic),
             std::max(worst.open, own.open)};
  }
  std::printf("\n");
  return worst;
}

void printLaunch(const std::optional<Launch>& launch) {
  if (!launch) {
    std::printf("Launching and minimising are not measured: they need Xvfb.\n");
    return;
  }
  std::printf("Launch to first frame: %.0f ms, %.2f times a bare window's %.0f ms.\n",
              launch->gameMilliseconds, launch->gameMilliseconds / launch->bareMilliseconds,
              launch->bareMilliseconds);
  std::printf("Minimised: %.2f %% of one core.\n", 100 * launch->minimisedShareOfCore);
}

void run(int oneIn) {
  keepOneWarmHeap();
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // mixes in real time, like a sound card, and keeps quiet
  const std::optional<Launch> launch = measureLaunch();

  Complaints trace;
  sdl::Offscreen window(kDesignSize, trace);
  const double bare = megabytesOfABareWindow(window.renderer());
  window.renderer().warmUp();
  fillHeapInLargePages();
  Floors floors(window.renderer());
  floors.take();
  const double crowd = millisecondsToTickAndListACrowd();

  sdl::Mixer mixer;
  Day day(window.renderer(), mixer);
  day.arrive(oneIn);
  day.playRound(oneIn);
  const std::deque<Row> activities = day.takeRows();
  floors.take();
  day.playCloseUps();
  const std::deque<Row> closeUps = day.takeRows();
  const double afterOne = peakMegabytes() - bare;
  for (int round = 2; round <= 3; ++round) {
    day.playRound(kRarely);
    day.takeRows();
    floors.take();
  }
  const double afterThree = peakMegabytes() - bare;

  std::printf("Floors: a bare frame takes %.2f ms, decoding and uploading a backdrop %.1f ms.\n",
              floors.frame(), floors.backdrop());
  std::printf(
      "Every frame is ticked, listed and loaded. Painted are all that decode a picture or have a slow\n"
      "tick, and one in %d of the rest, which counts %d times.\n\n",
      oneIn, oneIn);
  const Figures worst = printRows(closeUps, floors, printRows(activities, floors));
  std::printf("Ticking and listing %d animated sprites: %.3f of a bare frame.\n", kCrowd,
              crowd / floors.frame());
  printLaunch(launch);
  std::printf("Peak memory above a bare window's %.0f MB: %.1f MB after one round, %.1f MB after three.\n\n",
              bare, afterOne, afterThree);
  std::printf("frame %.2f\nlogic %.3f\nopen %.2f\nmemory %.1f\n", worst.frame, worst.logic, worst.open,
              afterThree);
}

}  // namespace
}  // namespace daycare::bench

int main(int argc, char** argv) {
  const bool everyFrame = argc == 2 && std::string_view(argv[1]) == "--every-frame";
  if (argc > 1 && !everyFrame) {
    std::cerr << "Usage: bench [--every-frame]\n";
    return 2;
  }
  try {
    daycare::bench::run(everyFrame ? 1 : daycare::bench::kOneIn);
  } catch (const std::runtime_error& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
