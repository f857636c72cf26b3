/*
 * Draws a picture, whole or in part, at the size the picture gives the node. Sprite and
 * ProgressBar share one drawing routine and differ in the share of the width they pass. Label
 * paints its words by measuring them and handing Sprite a picture that holds the text.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/director.h"

namespace daycare {

Sprite::Sprite(const std::string& file) {
  setAnchor({0.5, 0.5});
  setPicture(file);
}

void Sprite::setPicture(const std::string& file) {
  setPicture(file.empty() ? nullptr : director().pictures().get(file));
}

void Sprite::setPicture(PictureRef picture) {
  // A new picture cancels the expected one, so expectPicture has to follow setPicture.
  next_.reset();
  picture_ = std::move(picture);
  setSize(picture_ ? picture_->size : Size{});
}

const std::string& Sprite::file() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kNone;
  return picture_ ? picture_->name : kNone;
}

void Sprite::draw(DrawList& list, const Transform& world) const { drawShare(list, world, 1); }

void Sprite::drawShare(DrawList& list, const Transform& world, double share) const {
  if (!picture_) return;
  // The corners and the picture's rectangle are cut by the same share, so nothing is squeezed:
  // half of a 200-unit bar is its left 100 units.
  auto corners = DrawList::corners(world, {{}, {size().width * share, size().height}});
  if (flippedX()) corners = {corners[1], corners[0], corners[3], corners[2]};
  list.add(picture_.get(), {corners, {{0, 0}, {share, 1}}, tint(), static_cast<std::uint8_t>(opacity())});
  // Only announces the picture to the draw list, and not when it is already the one shown.
  if (next_ && next_ != picture_) list.expect(next_.get());
}

void ProgressBar::setPercent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }

void ProgressBar::draw(DrawList& list, const Transform& world) const {
  drawShare(list, world, percent_ / 100);
}

Label::Label(const std::string& words, TextStyle style, Point at, const Look& look)
    : style_(std::move(style)) {
  setText(words);
  arrange(at, look);
}

void Label::setText(const std::string& words) {
  words_ = words;
  const Text text{words, style_, director().assetPath(style_.font)};
  const std::optional<Size> size = director().graphics().measure(text);
  if (!size) director().trace().record(Trace::Kind::kMissing, style_.font);
  // Made anew for each text, outside the picture cache and without a name, so file() is empty for
  // a label.
  setPicture(std::make_shared<Picture>(
      Picture{.size = size.value_or(Size{}), .text = text, .density = director().pictures().density()}));
}

}  // namespace daycare
