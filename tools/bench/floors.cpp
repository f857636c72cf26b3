#include "bench/floors.h"

#include "bench/measures.h"
#include "engine/director.h"
#include "shell/screen_fit.h"

namespace daycare::bench {
namespace {

constexpr int kTakings = 5;
constexpr int kFramesToATaking = 12;
constexpr Size kBackdropSize{900, 1440};

}  // namespace

Floors::Floors(sdl::Renderer& renderer, Size window)
    : renderer_(renderer),
      visible_(visibleArea(kDesignSize, window)),
      density_(densityFor(window.width / visible_.width)) {}

void Floors::take() {
  // The backdrop of the set that the game takes on this screen.
  const std::string file = density_ > 1 ? sharpTwinOf("PottyViewBG.png") : "PottyViewBG.png";
  for (int taking = 0; taking < kTakings; ++taking) {
    const Picture backdrop{.path = BUILD_DIR "/assets/" + file, .size = kBackdropSize, .density = density_};
    DrawList frame;
    frame.start(visible_);
    frame.add(&backdrop, {DrawList::corners({}, Rect::around(visible_.centre(), kBackdropSize))});

    DrawList whole;  // with all of the picture in sight, so that none of it is left out
    whole.start(kBackdropSize);
    whole.add(&backdrop, {DrawList::corners({}, {{}, kBackdropSize})});

    backdrops_.push_back(millisecondsOf([&] { renderer_.load(whole); }));
    backdrop.texture.reset();
    renderer_.load(frame);
    for (int i = 0; i < kFramesToATaking; ++i) {
      frames_.push_back(millisecondsOf([&] {
        renderer_.paint(frame);
        renderer_.finish();
      }));
    }
  }
}

double Floors::frame() const { return median(frames_); }

double Floors::backdrop() const { return median(backdrops_); }

}  // namespace daycare::bench
