/*
 * Reads a window size from text and fits sizes to a display or to the game's portrait shape.
 */
#include "platform/desktop/window_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace daycare {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;
constexpr float kWidestShape = 3.0F / 4;

// 0 if it is no fit length.
int side(std::string_view digits) {
  int length = 0;
  const char* end = digits.data() + digits.size();
  // The number must use up the whole text, so "640px" gives 0. Empty or overflowing text leaves
  // `length` at 0, which the range check turns down.
  const bool whole = std::from_chars(digits.data(), end, length).ptr == end;
  return whole && length >= kShortestSide && length <= kLongestSide ? length : 0;
}

}  // namespace

Size parseWindowSize(const std::string& text) {
  if (const auto cross = text.find('x'); cross != std::string::npos) {
    const Size size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    if (size.width > 0 && size.height > 0) return size;
  }
  throw std::invalid_argument("'" + text + "' is no size: write it like 640x1136, with sides from " +
                              std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

Size shrunkToFit(Size window, Size display) {
  // The 1 keeps a small window from being enlarged. A 640x1136 window on a 1920x900 display is
  // scaled by 900/1136, to 507x900.
  const float scale = std::min({1.0F, display.width / window.width, display.height / window.height});
  return {std::round(window.width * scale), std::round(window.height * scale)};
}

Size portraitSurface(Size window) {
  // Only the width is ever cut: 1200x800 gives 600x800, while 500x1000 stays as it is.
  return {std::min(window.width, window.height * kWidestShape), window.height};
}

}  // namespace daycare
