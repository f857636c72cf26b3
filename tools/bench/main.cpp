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
constexpr int kRounds = 3;  // the first is timed; the others show whether the memory keeps growing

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

struct Megabytes {
  double peak;
  double files;
};

Megabytes megabytesOfABareWindow(sdl::Renderer& renderer, Size window) {
  DrawList nothing;
  nothing.start(visibleArea(kDesignSize, window));
  renderer.draw(nothing);
  renderer.finish();
  return {peakMegabytes(), fileMegabytes()};
}

struct Figures {
  double frame = 0;
  double logic = 0;
  double open = 0;
  double blended = 0;
  int batches = 0;

  Figures worse(const Figures& other) const {
    return {std::max(frame, other.frame), std::max(logic, other.logic), std::max(open, other.open),
            std::max(blended, other.blended), std::max(batches, other.batches)};
  }
};

// Answers the worst of each column, or the worst so far if that is worse.
Figures printRows(const std::deque<Row>& rows, const Floors& floors, Figures worst = {}) {
  std::printf("%-20s%7s%8s%7s%7s%7s%7s%7s%6s%6s   %s\n", "", "frames", "painted", "frame", "logic", "open",
              "blend", "most", "calls", "most", "longest frame; most blended");
  for (const Row& row : rows) {
    const Figures own{row.percentile99() / floors.frame(), row.meanLogic() / floors.frame(),
                      row.longest() / floors.backdrop(), row.mostBlended(), row.mostBatches()};
    std::printf("%-20s%7ld%8zu%7.2f%7.3f%7.2f%7.2f%7.2f%6.0f%6d   %4.1f ms, %s; %s\n", row.name().c_str(),
                row.ticks(), row.drawn(), own.frame, own.logic, own.open, row.blended99(), own.blended,
                row.batches99(), own.batches, row.longest(), row.longestStep().c_str(),
                row.mostBlendedStep().c_str());
    worst = worst.worse(own);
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

struct Options {
  int oneIn = kOneIn;
  int scrollingOneIn = 1;  // of the wardrobe's lists as they scroll
  int rounds = kRounds;
  Size window = kDesignSize;
};

// A larger screen paints fewer of the ordinary frames, also of the wardrobe's lists as they scroll, and plays
// one round, so that the run takes about as long as on a phone's screen, where a frame is a quarter of the
// pixels. Every frame that loads is still painted: the slowest frames are among them, and a sample of them
// would make the 99th percentile a matter of luck.
Options optionsFor(Size window) {
  const auto pixels = [](Size size) { return size.width * size.height; };
  const double larger = pixels(window) / pixels(kDesignSize);
  if (larger <= 1) return {.window = window};
  const auto prime = [](int number) {
    for (int factor = 2; factor * factor <= number; ++factor) {
      if (number % factor == 0) return false;
    }
    return true;
  };
  // Twice as few again as the pixels alone would give, since the frames that load, all painted, cost four
  // times as much there too.
  constexpr int kFewerForItsPixels = 2;
  constexpr int kScrollingOneIn = 3;
  int oneIn = static_cast<int>(kOneIn * larger * kFewerForItsPixels);
  while (!prime(oneIn)) ++oneIn;
  return {.oneIn = oneIn, .scrollingOneIn = kScrollingOneIn, .rounds = 1, .window = window};
}

void run(const Options& options) {
  keepOneWarmHeap();
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // mixes in real time, like a sound card, and keeps quiet
  // The launch is the same program whatever the size, and its own X server is of one size.
  const bool ownSize = options.window == kDesignSize;
  const std::optional<Launch> launch = ownSize ? measureLaunch() : std::nullopt;

  Complaints trace;
  sdl::Offscreen window(options.window, trace);
  const Megabytes bare = megabytesOfABareWindow(window.renderer(), options.window);
  window.renderer().warmUp();
  Floors floors(window.renderer(), options.window);
  floors.take();
  const double crowd = millisecondsToTickAndListACrowd();

  sdl::Mixer mixer;
  Day day(window.renderer(), mixer, options.window);
  day.arrive(options.oneIn);
  day.playRound(options.oneIn);
  const std::deque<Row> activities = day.takeRows();
  floors.take();
  day.playCloseUps(options.scrollingOneIn);
  const std::deque<Row> closeUps = day.takeRows();
  const double afterOne = peakMegabytes() - bare.peak;
  for (int round = 2; round <= options.rounds; ++round) {
    day.playRound(kRarely);
    day.takeRows();
    floors.take();
  }
  const double afterAll = peakMegabytes() - bare.peak;
  const double code = fileMegabytes() - bare.files;

  std::printf("At %.0fx%.0f pixels.\n", options.window.width, options.window.height);
  std::printf("Floors: a bare frame takes %.2f ms, decoding and uploading a backdrop %.1f ms.\n",
              floors.frame(), floors.backdrop());
  std::printf(
      "Every frame is ticked, listed and loaded. Painted are all that decode a picture or have a slow\n"
      "tick, and one in %d of the rest, which counts %d times.\nOf the close-ups every frame is painted%s.\n"
      "%s\n\n",
      options.oneIn, options.oneIn,
      options.scrollingOneIn > 1
          ? numbered(", but one in %d of the ordinary ones as the wardrobe's lists scroll",
                     options.scrollingOneIn)
                .c_str()
          : "",
      options.rounds > 1
          ? numbered("After the close-ups, %d more rounds are played for the memory.", options.rounds - 1)
                .c_str()
          : "One round is played.");
  std::printf(
      "Counted on the painted frames, which count as above: the screens of pixels blended (99th\n"
      "percentile and most) and the draw calls (the same), whatever the machine.\n\n");
  const Figures worst = printRows(closeUps, floors, printRows(activities, floors));
  std::printf("Ticking and listing %d animated sprites: %.3f of a bare frame.\n", kCrowd,
              crowd / floors.frame());
  if (ownSize) printLaunch(launch);
  std::printf("Peak memory above a bare window's %.0f MB: %.1f MB after one round", bare.peak, afterOne);
  if (options.rounds > 1) std::printf(", %.1f MB after %d", afterAll, options.rounds);
  std::printf(".\n");
  std::printf(
      "Of that, %.1f MB are pages of programs and files, most of them the graphics driver's compiler.\n\n",
      code);
  std::printf("frame %.2f\nlogic %.3f\nopen %.2f\nblended %.2f\nbatches %d\nmemory %.1f\n", worst.frame,
              worst.logic, worst.open, worst.blended, worst.batches, afterAll);
}

}  // namespace
}  // namespace daycare::bench

int main(int argc, char** argv) {
  bool everyFrame = false;
  int width = 0;
  int height = 0;
  int rounds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    bool read = false;
    if (word == "--every-frame") {
      read = everyFrame = true;
    } else if (word == "--size") {
      read = std::sscanf(value, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
      ++i;
    } else if (word == "--rounds") {
      read = std::sscanf(value, "%d", &rounds) == 1 && rounds > 0;
      ++i;
    }
    if (!read) {
      std::cerr << "Usage: bench [--every-frame] [--size WIDTHxHEIGHT] [--rounds N]\n";
      return 2;
    }
  }
  daycare::bench::Options options =
      width > 0 ? daycare::bench::optionsFor(daycare::Size(width, height)) : daycare::bench::Options{};
  if (everyFrame) options.oneIn = options.scrollingOneIn = 1;
  if (rounds > 0) options.rounds = rounds;
  try {
    daycare::bench::run(options);
  } catch (const std::runtime_error& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
