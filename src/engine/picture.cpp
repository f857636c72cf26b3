/*
 * Finds picture files, learns their size from the PNG header and shares one Picture per name. At a
 * density above 1 the sharp twin is tried first, and its size is divided by its density, so layout
 * is the same with either file. Pixels are not decoded here. Entries stay in the map until purge
 * finds that nobody else holds them.
 */
#include "engine/picture.h"

#include <array>
#include <fstream>
#include <string_view>

#include "engine/names.h"
#include "engine/trace.h"

namespace daycare {
namespace {

Size pngSize(const std::string& path) {
  // The signature, the length 13 of the first chunk and its name. The size of 16 is given because
  // the literal contains zero bytes, at which it would otherwise end.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr unsigned kLargestSide = 16384;

  std::array<char, kStart.size() + 8> header{};
  // A file shorter than the header fails here as a missing one does.
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
  if (std::string_view(header.data(), kStart.size()) != kStart) return {};

  const auto numberAt = [&](std::size_t at) {
    unsigned number = 0;
    // PNG numbers have their highest byte first: 00 00 02 80 is 640. The cast keeps bytes from
    // 0x80 up from being extended as negative numbers.
    for (std::size_t i = at; i < at + 4; ++i) number = number << 8U | static_cast<unsigned char>(header[i]);
    return number;
  };
  const unsigned width = numberAt(kStart.size());
  const unsigned height = numberAt(kStart.size() + 4);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  return Size(width, height);
}

}  // namespace

std::string sharpTwinOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot) + "@2x" + name.substr(dot);
}

int densityFor(double pixelsPerUnit) {
  constexpr double kMostStretch = 1.25;
  return pixelsPerUnit > kMostStretch ? kSharpDensity : 1;
}

PictureCache::PictureCache(std::string folder, int density, Trace& trace)
    : folder_(std::move(folder)), density_(density), trace_(trace) {}

PictureRef PictureCache::get(const std::string& name) {
  // Adds an empty entry for a new name, which the code below fills through this reference.
  PictureRef& known = pictures_[name];
  if (known) return known;
  // Only its header is read, so that looking for the twin first costs next to nothing.
  if (density_ > 1) {
    const std::string path = pathInFolder(folder_, sharpTwinOf(name));
    if (const Size pixels = pngSize(path); pixels != Size{}) {
      const Size size{pixels.width / kSharpDensity, pixels.height / kSharpDensity};
      return known = std::make_shared<Picture>(
                 Picture{.name = name, .path = path, .size = size, .density = kSharpDensity});
    }
  }
  const std::string path = pathInFolder(folder_, name);
  // A picture without size is kept too, so a missing file is reported once and not at each
  // request, until it is purged.
  known = std::make_shared<Picture>(Picture{.name = name, .path = path, .size = pngSize(path)});
  if (known->size == Size{}) trace_.record(Trace::Kind::kMissing, name);
  return known;
}

PictureRef PictureCache::miniature(const std::string& name) {
  const PictureRef whole = get(name);
  // Not put in the map: each call makes a new Picture, which a caller should keep and share.
  return std::make_shared<Picture>(Picture{
      .name = name, .path = whole->path, .size = whole->size, .density = whole->density, .coarseness = 3});
}

PictureRef PictureCache::layered(const std::string& below, const std::string& above) {
  const std::string name = below + " under " + above;
  // The calls to get below may add entries and rehash the map, but references to elements of an
  // unordered_map survive that.
  PictureRef& known = pictures_[name];
  if (known) return known;
  const PictureRef bottom = get(below);
  const PictureRef top = get(above);
  // Both layers are of one density: where only one of them has a sharp twin, the plain two are laid.
  if (bottom->density == top->density) {
    return known = std::make_shared<Picture>(Picture{.name = name,
                                                     .path = bottom->path,
                                                     .size = bottom->size,
                                                     .density = bottom->density,
                                                     .overPath = top->path});
  }
  // The paths are built afresh, since one of the two pictures points to its sharp twin. The
  // density stays at its default of 1.
  return known = std::make_shared<Picture>(Picture{.name = name,
                                                   .path = pathInFolder(folder_, below),
                                                   .size = bottom->size,
                                                   .overPath = pathInFolder(folder_, above)});
}

void PictureCache::purge() {
  // A count of 1 is the map's own reference. Miniatures and layered pictures copy paths, so they
  // do not keep their sources here.
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace daycare
