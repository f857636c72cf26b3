// Times the game on the real renderer. Figures are ratios to floors taken in the same run, so that they mean
// much the same on any machine.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/scenes.h"
#include "engine/engine.h"
#include "replay/driver.h"

namespace daycare {
namespace {

constexpr int kFrames = 120;
constexpr int kCrowd = 500;
constexpr double kMostForCrowd = 0.25;

class Backdrop : public Scene {
 public:
  Backdrop() { addSprite("PottyViewBG.png", centre()); }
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

double millisecondsOf(const Callback& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median, which other programs on the machine disturb least.
double usualMillisecondsOf(const Callback& work) {
  std::vector<double> times(kFrames);
  for (double& time : times) time = millisecondsOf(work);
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void logic() {
  director().tick();
  director().listForDrawing();
}

void frame() {
  director().tick();
  director().draw();
}

struct Figures {
  double open;  // building the scene and drawing its first frame
  double frame;
  double logic;
};

template <class T>
std::unique_ptr<Scene> make() {
  return std::make_unique<T>();
}

Figures measure(const SceneFactory& scene) {
  const Driver game({.scene = make<Backdrop>});
  frame();  // starts the renderer
  director().replaceScene(make<Scene>);
  frame();
  director().pictures().purge();
  director().replaceScene(scene);
  return {millisecondsOf(frame), usualMillisecondsOf(frame), usualMillisecondsOf(logic)};
}

// The party at its heaviest: the disco and both kinds of confetti, with a cannon's 154 pieces in the air.
Figures measurePartyInFullSwing() {
  Driver game({.start = "KidsParty"});
  game.wait(2);
  for (const int thumbnail : {1, 2, 4, 5, 6, 3}) {
    const auto sprites = game.sprites();
    const std::string file = numbered("KidsPartyPanelThumb_%d.png", thumbnail);
    game.tap(std::ranges::find(sprites, file, &Driver::SpriteInfo::file)->box.centre());
    game.wait(thumbnail == 3 ? 0.5 : 2);
  }
  frame();
  return {0, usualMillisecondsOf(frame), usualMillisecondsOf(logic)};
}

}  // namespace
}  // namespace daycare

int main() {
  using namespace daycare;

  const Figures bare = measure(make<Backdrop>);
  std::printf("One backdrop takes %.1f ms to open and %.2f ms a frame. In those units, left untouched:\n\n",
              bare.open, bare.frame);
  std::printf("%-22s%8s%8s%8s\n", "scene", "open", "frame", "logic");
  for (const SceneEntry& entry : allScenes()) {
    if (entry.activityId == 0) continue;
    const Figures own = measure(entry.create);
    std::printf("%-22s%8.2f%8.2f%8.3f\n", std::string(entry.name).c_str(), own.open / bare.open,
                own.frame / bare.frame, own.logic / bare.frame);
  }

  const Figures party = measurePartyInFullSwing();
  std::printf("\n%-30s%8.2f%8.3f\n", "The party in full swing", party.frame / bare.frame,
              party.logic / bare.frame);

  const double crowd = measure(make<Crowd>).logic / bare.frame;
  std::printf("\nTicking and listing %d animated sprites, in bare frames (under %.2f):\nsprites %.3f\n",
              kCrowd, kMostForCrowd, crowd);
  return crowd < kMostForCrowd ? 0 : 1;
}
