#include "engine/picture.h"

#include <array>
#include <fstream>
#include <string_view>

#include "engine/trace.h"

namespace daycare {
namespace {

Size pngSize(const std::string& path) {
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr unsigned kLargestSide = 16384;

  std::array<char, kStart.size() + 8> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
  if (std::string_view(header.data(), kStart.size()) != kStart) return {};

  const auto numberAt = [&](std::size_t at) {
    unsigned number = 0;
    for (std::size_t i = at; i < at + 4; ++i) number = number << 8U | static_cast<unsigned char>(header[i]);
    return number;
  };
  const unsigned width = numberAt(kStart.size());
  const unsigned height = numberAt(kStart.size() + 4);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  return Size(width, height);
}

}  // namespace

PictureCache::PictureCache(std::string folder, Trace& trace) : folder_(std::move(folder)), trace_(trace) {}

PictureRef PictureCache::get(const std::string& name) {
  PictureRef& known = pictures_[name];
  if (!known) {
    const std::string path = folder_ + "/" + name;
    known = std::make_shared<Picture>(Picture{.name = name, .path = path, .size = pngSize(path)});
    if (known->size == Size{}) trace_.record(Trace::Kind::kMissing, name);
  }
  return known;
}

PictureRef PictureCache::miniature(const std::string& name) {
  const PictureRef whole = get(name);
  return std::make_shared<Picture>(
      Picture{.name = name, .path = whole->path, .size = whole->size, .coarseness = 3});
}

PictureRef PictureCache::layered(const std::string& below, const std::string& above) {
  const std::string name = below + " under " + above;
  PictureRef& known = pictures_[name];
  if (!known) {
    const PictureRef bottom = get(below);
    known = std::make_shared<Picture>(
        Picture{.name = name, .path = bottom->path, .size = bottom->size, .overPath = get(above)->path});
  }
  return known;
}

void PictureCache::purge() {
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace daycare
