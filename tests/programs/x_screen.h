#pragma once

#include <vector>

#include "engine/names.h"
#include "fixtures/screenshot.h"
#include "programs/command.h"
#include "programs/process.h"

namespace daycare {

// An X server of the test's own, with one window in its middle. Points are that window's pixels, y up.
class XScreen {
 public:
  XScreen(const ScratchFolder& folder, Size window)
      : folder_(folder),
        corner_((kWidth - window.width) / 2, (kHeight - window.height) / 2),
        server_(folder, numbered("Xvfb -displayfd 1 -screen 0 %dx%dx24 -fbdir . -nocursor -noreset", kWidth,
                                 kHeight)) {
    if (!server_.waitUntil([this] { return server_.out().ends_with('\n'); }))
      throw std::runtime_error("no X server: " + server_.errors());
  }

  std::string environment() const {
    return numbered("SDL_VIDEODRIVER=x11 DISPLAY=:%d", std::stoi(server_.out()));
  }

  // The mouse button goes down at the first point and up at the last.
  void drag(const std::vector<Point>& way) const {
    std::string command = environment() + " xdotool";
    for (const Point& point : way) {
      const Point at = corner_ + point;
      command += numbered(" mousemove %d %d", static_cast<int>(at.x), kHeight - static_cast<int>(at.y));
      if (&point == &way.front()) command += " mousedown 1";
    }
    runIn(folder_, command + " mouseup 1");
  }

  // The share of the area's pixels that are much as expected.
  double likeness(const Screenshot& expected, Rect area) const {
    constexpr int kTolerance = 24;
    // The server keeps its screen in a file: a header, then rows of blue, green, red and a spare byte.
    const std::string file = contentsOf(folder_ / "Xvfb_screen0");
    const auto* end = reinterpret_cast<const unsigned char*>(file.data() + file.size());
    int alike = 0;
    int all = 0;
    for (int y = area.origin.y; y < area.origin.y + area.size.height - 1; ++y) {
      for (int x = area.origin.x; x < area.origin.x + area.size.width - 1; ++x, ++all) {
        const Point at = corner_ + Point(x, y);
        const auto* pixel = end - 4 * ((static_cast<int>(at.y) + 1) * kWidth - static_cast<int>(at.x));
        const Color color = expected.at(x, y);
        const int off =
            std::abs(pixel[2] - color.r) + std::abs(pixel[1] - color.g) + std::abs(pixel[0] - color.b);
        if (off <= kTolerance) ++alike;
      }
    }
    return static_cast<double>(alike) / all;
  }

 private:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 640;

  const ScratchFolder& folder_;
  Point corner_;
  Process server_;
};

}  // namespace daycare
