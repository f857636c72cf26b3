#pragma once

#include <memory>
#include <string>

#include "engine/graphics.h"
#include "engine/trace.h"

namespace daycare {

namespace sdl {
class Offscreen;
class Typesetter;
}  // namespace sdl

// Graphics without a display. The renderer is only started when a frame is first drawn.
class HeadlessGraphics : public Graphics {
 public:
  HeadlessGraphics(Size window, Trace& trace);
  ~HeadlessGraphics() override;

  std::optional<Size> measure(const Text& text) override;
  void draw(const DrawList& frame) override;
  // Writes the frame that was drawn last. Throws std::runtime_error if it cannot.
  void savePng(const std::string& file);

 private:
  sdl::Offscreen& offscreen();

  Size window_;
  Trace& trace_;
  std::unique_ptr<sdl::Typesetter> typesetter_;
  std::unique_ptr<sdl::Offscreen> offscreen_;
};

}  // namespace daycare
