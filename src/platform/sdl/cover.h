#pragma once

#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/silhouette.h"

namespace daycare::sdl {

// Which tiles of the screen are hidden, as a frame is gone through from front to back. Without a graphics
// card a frame costs what its pixels cost, and most of a scene's pixels are clear or lie behind something.
class Cover {
 public:
  // An upright picture. All is in pixels from the top-left corner.
  struct Layer {
    const Silhouette& silhouette;
    Rect box;  // on the screen
    Transform toPicture;
    bool hides;  // where it is opaque
  };

  void start(int width, int height);
  // Puts it behind those before it. Answers boxes on the screen that hold all that can be seen of it.
  std::vector<Rect> putBehind(const Layer& layer);

 private:
  std::vector<Rect> takeBoxes(std::vector<Columns>& tiles, int firstRow) const;

  int side_ = 1;
  Size screen_;
  std::vector<Columns> hidden_;  // for each row of tiles
};

}  // namespace daycare::sdl
