/*
 * Text is measured by a typesetter made at construction, while drawing and saving go through an
 * offscreen target that offscreen() makes on first use and then keeps.
 */
#include "platform/headless/headless_graphics.h"

#include "platform/sdl/offscreen.h"

namespace daycare {

HeadlessGraphics::HeadlessGraphics(Size window, Trace& trace)
    : window_(window), trace_(trace), typesetter_(std::make_unique<sdl::Typesetter>()) {}

// The header only declares the two sdl classes, and unique_ptr needs their full definitions to
// delete them.
HeadlessGraphics::~HeadlessGraphics() = default;

std::optional<Size> HeadlessGraphics::measure(const Text& text) { return typesetter_->measure(text); }

void HeadlessGraphics::draw(const DrawList& frame) {
  offscreen().renderer().draw(frame);
  offscreen().renderer().finish();
}

void HeadlessGraphics::savePng(const std::string& file) { offscreen().savePng(file); }

sdl::Offscreen& HeadlessGraphics::offscreen() {
  if (!offscreen_) offscreen_ = std::make_unique<sdl::Offscreen>(window_, trace_);
  return *offscreen_;
}

}  // namespace daycare
