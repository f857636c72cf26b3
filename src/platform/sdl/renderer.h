#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/sdl/cover.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/strokes.h"
#include "platform/sdl/textures.h"
#include "platform/sdl/typesetter.h"

namespace daycare::sdl {

// Draws frames into a window, letterboxed where the shapes differ. It must outlive every picture it has
// drawn.
class Renderer : public Graphics {
 public:
  enum class Sync { kNone, kToDisplay };

  Renderer(SDL_Window* window, Sync sync, Trace& trace);

  // A driver may compile a program for each way of drawing when it first meets it, which takes several
  // frames' time. There are only three ways, and this shows it all of them.
  void warmUp();

  std::optional<Size> measure(const Text& text) override { return typesetter_.measure(text); }
  void draw(const DrawList& frame) override;
  // The two halves of drawing. The first answers how many pictures it had to load, decoded now or early.
  std::size_t load(const DrawList& frame);
  void paint(const DrawList& frame);
  // How many of the pictures loaded so far had been decoded before they were needed.
  std::size_t decodedEarly() const { return textures_.decodedEarly(); }
  // What painting a loaded frame would cost, without painting it.
  Strokes::Tally tally(const DrawList& frame);
  // What painting the last frame cost.
  Strokes::Tally painted() const { return strokes_.tally(); }
  void present() { SDL_RenderPresent(renderer_.get()); }
  // Waits until the frame is really drawn.
  void finish();
  // What has been drawn and not yet presented, as RGB.
  Surface readPixels();

 private:
  using Corners = std::array<Point, 4>;

  // A part of a quad that is worth drawing.
  struct Patch {
    const DrawList::Batch* batch;
    const DrawList::Quad* quad;
    SDL_Rect clip;
    Rect area{};  // of its picture, in pixels from the top-left corner
    // Or, where it names a piece, a shape within that piece, in pixels of the picture.
    const Textures::Piece* piece = nullptr;
    Corners outline{};
  };

  // Gathers the frame's shapes into strokes_.
  void plan(const DrawList& frame);
  void findPatches(const DrawList::Batch& batch, const DrawList::Quad& quad);
  void paint(const Patch& patch);
  void add(const Brush& brush, SDL_Color color, const Corners& inWorld, const Corners& inTexture);
  SDL_BlendMode blendMode(bool additive) const;
  SDL_Color colorOf(const DrawList::Quad& quad, bool additive) const;
  SDL_FPoint toPixels(Point point) const;
  SDL_Rect toPixels(const Rect& rect) const;

  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Alpha alpha_;
  Typesetter typesetter_;
  Textures textures_;
  Transform toPixels_;
  Cover cover_;
  std::vector<Patch> patches_;  // the frontmost first
  Strokes strokes_;
};

// Maps the content (y up) onto the largest box of its shape in the middle of the frame (y down).
Transform letterbox(Size content, Size frame);

}  // namespace daycare::sdl
