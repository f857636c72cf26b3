#pragma once

#include <string>

#include "engine/node.h"
#include "engine/picture.h"

namespace daycare {

// A picture, anchored at its centre and as large as the picture is in pixels.
class Sprite : public Node {
 public:
  // Without a file it shows nothing and has no size.
  explicit Sprite(const std::string& file = {});

  void setPicture(const std::string& file);
  void setPicture(PictureRef picture);
  const std::string& file() const;
  // The picture it will show next, for as long as it shows this one.
  void expectPicture(PictureRef next) { next_ = std::move(next); }

 protected:
  void draw(DrawList& list, const Transform& world) const override;
  // Draws the picture from its left edge up to a share of its width.
  void drawShare(DrawList& list, const Transform& world, double share) const;

 private:
  PictureRef picture_;
  PictureRef next_;
};

// A picture that is uncovered from the left. It starts at 0 %.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  double percent() const { return percent_; }
  void setPercent(double percent);

 protected:
  void draw(DrawList& list, const Transform& world) const override;

 private:
  double percent_ = 0;
};

class Label : public Sprite {
 public:
  Label(const std::string& words, TextStyle style, Point at, const Look& look = {});

  const std::string& text() const { return words_; }
  void setText(const std::string& words);

 private:
  TextStyle style_;
  std::string words_;
};

}  // namespace daycare
