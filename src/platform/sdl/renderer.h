#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/typesetter.h"

namespace daycare::sdl {

// Draws frames into a window, letterboxed where the shapes differ. It must outlive every picture it has
// drawn.
class Renderer : public Graphics {
 public:
  enum class Sync { kNone, kToDisplay };

  Renderer(SDL_Window* window, Sync sync, Trace& trace);

  std::optional<Size> measure(const Text& text) override { return typesetter_.measure(text); }
  void draw(const DrawList& frame) override;
  void present() { SDL_RenderPresent(renderer_.get()); }
  // Waits until the frame is really drawn.
  void finish();
  // What has been drawn and not yet presented, as RGB.
  Surface readPixels();

 private:
  struct Uploaded;

  const Uploaded& uploaded(const Picture& picture);
  Surface decode(const Picture& picture);
  void draw(const DrawList& frame, const DrawList::Batch& batch);
  void addVertices(const DrawList::Quad& quad);
  SDL_BlendMode blendMode(bool additive) const;
  SDL_FPoint toPixels(Point point) const;
  SDL_Rect toPixels(const Rect& rect) const;

  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Trace& trace_;
  Typesetter typesetter_;
  bool premultiplied_ = false;
  std::set<std::string> undecodable_;
  Transform toPixels_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// Maps the content (y up) onto the largest box of its shape in the middle of the frame (y down).
Transform letterbox(Size content, Size frame);

}  // namespace daycare::sdl
