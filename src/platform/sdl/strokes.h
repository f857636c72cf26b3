#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace daycare::sdl {

struct Brush {
  SDL_Texture* texture;  // none: plain colour
  SDL_BlendMode blend;
  SDL_Rect clip;

  bool operator==(const Brush& other) const;
};

// The four-cornered shapes of a frame, gathered by brush, since a change of brush costs time and memory. A
// shape is only ever moved behind those that it does not touch.
class Strokes {
 public:
  using Shape = std::array<SDL_Vertex, 4>;

  // What a frame costs a graphics chip, whatever the machine: the pixels that are read back and mixed with
  // what lies behind them, those that are only written, and the calls that draw them.
  struct Tally {
    double blendedPixels = 0;
    double copiedPixels = 0;
    int batches = 0;
  };

  // In front of all so far.
  void add(const Brush& brush, const Shape& shape);
  // What has been added since they were last forgotten costs, drawn or not.
  Tally tally() const;
  void drawWith(SDL_Renderer& renderer);
  void forget();

 private:
  // The pixels whose centres a shape may cover.
  struct Box {
    long left, top, right, bottom;
  };

  struct Run {
    Brush brush;
    std::vector<Box> boxes;
    std::vector<SDL_Vertex> vertices;
  };

  Run& runFor(const Brush& brush, const Box& box);

  std::vector<Run> runs_;
};

}  // namespace daycare::sdl
