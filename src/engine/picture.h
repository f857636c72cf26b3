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
  Size size;  // in design units
  std::optional<Text> text;
  int density = 1;       // pixels each way to a design unit, in the file or in the painted text
  int coarseness = 1;    // so many pixels each way are averaged into one when it is decoded
  std::string overPath;  // a picture of the same size, laid over this one when it is decoded
  mutable std::unique_ptr<Texture> texture;

  // Of the file, before it is made coarser.
  Size pixels() const { return {size.width * density, size.height * density}; }
};

// Every picture is baked twice: at one pixel a design unit, and as its sharp twin, "Name@2x.png", at two.
inline constexpr int kSharpDensity = 2;
std::string sharpTwinOf(const std::string& name);

// The density of pictures that suits a screen of so many pixels a design unit: a picture may be stretched
// a little before it looks soft, and shrinking a sharp one costs memory for nothing.
int densityFor(double pixelsPerUnit);

using PictureRef = std::shared_ptr<const Picture>;

class PictureCache {
 public:
  // At a density above 1 it takes each picture's sharp twin where there is one, and the plain one where not.
  PictureCache(std::string folder, int density, Trace& trace);

  int density() const { return density_; }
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
  int density_;
  Trace& trace_;
  std::unordered_map<std::string, PictureRef> pictures_;
};

}  // namespace daycare
