#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/picture.h"

namespace daycare {

// One frame, back to front, in design units from the bottom-left corner of the visible area.
class DrawList {
 public:
  struct Quad {
    std::array<Point, 4> corners;  // the picture's bottom left, bottom right, top right, top left
    Rect part{{0, 0}, {1, 1}};     // of the picture, as fractions from its bottom-left corner
    Color tint = kWhite;
    std::uint8_t opacity = 255;
  };

  // A run of quads that one call can draw.
  struct Batch {
    const Picture* picture;  // none: plain colour
    bool additive;
    Rect clip;
    std::size_t first;
    std::size_t count;
  };

  void start(Size visible);
  void setClip(const Rect& clip) { clip_ = clip; }
  // Leaves out what cannot be seen, so that its picture need not be decoded.
  void add(const Picture* picture, const Quad& quad, bool additive = false);
  // A picture that is not drawn yet but soon will be, such as the next page of a flipbook, so that it can be
  // decoded beforehand.
  void expect(const Picture* picture);

  Size visible() const { return visible_; }
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<const Picture*>& expected() const { return expected_; }

  static std::array<Point, 4> corners(const Transform& transform, const Rect& rect);

 private:
  Size visible_;
  Rect clip_;
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<const Picture*> expected_;
};

class Graphics {
 public:
  virtual ~Graphics() = default;
  // The size of the text's picture, outline and shadow included; nothing if the font cannot be read.
  virtual std::optional<Size> measure(const Text& text) = 0;
  virtual void draw(const DrawList& frame) = 0;
};

}  // namespace daycare
