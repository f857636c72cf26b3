#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

namespace daycare {

class Trace;

struct TextStyle {
  std::string font;
  int size = 24;
  Color color = kWhite;
  int outline = 0;
  Color outlineColor = kBlack;
  std::optional<Point> shadow;  // the offset of a black shadow
  int shadowBlur = 0;
};

struct Text {
  std::string words;
  TextStyle style;
  std::string fontPath;
};

// Whatever a renderer makes of a picture.
class Texture {
 public:
  virtual ~Texture() = default;
};

// A picture file or a line of text. Its size is known at once; the renderer decodes it when it is first seen.
struct Picture {
  std::string name;
  std::string path;
  Size size;
  std::optional<Text> text;
  int coarseness = 1;    // so many pixels each way are averaged into one when it is decoded
  std::string overPath;  // a picture of the same size, laid over this one when it is decoded
  mutable std::unique_ptr<Texture> texture;
};

using PictureRef = std::shared_ptr<const Picture>;

class PictureCache {
 public:
  PictureCache(std::string folder, Trace& trace);

  // A file that is missing or is no PNG is reported, and gives a picture without size.
  PictureRef get(const std::string& name);
  // The same picture, for showing at a third of its size or less without jagged edges.
  PictureRef miniature(const std::string& name);
  // One picture laid over another of its size, as one. Drawing it copies where drawing the two would blend.
  PictureRef layered(const std::string& below, const std::string& above);
  // Lets go of every picture that no node holds.
  void purge();

 private:
  std::string folder_;
  Trace& trace_;
  std::unordered_map<std::string, PictureRef> pictures_;
};

}  // namespace daycare
