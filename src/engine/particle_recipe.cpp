/*
 * Turns an XML property list into a ParticleRecipe. Keys and values sit side by side in one dict
 * element, so a lookup finds the key and takes the node after it. Each optional number is read
 * with the recipe's present value as the fallback, which leaves the defaults standing where a key
 * is absent. What cannot be emitted is turned down at the end, once everything has been read.
 */
#include "engine/particle_recipe.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

namespace daycare {
namespace {

constexpr double kMostParticles = 5000;

class Dictionary {
 public:
  explicit Dictionary(pugi::xml_node dict) : dict_(dict) {}

  pugi::xml_node value(const std::string& key) const {
    for (const pugi::xml_node entry : dict_.children("key")) {
      // Without a match the result is a null node, on which pugixml calls are harmless, so callers
      // chain on without checking.
      if (key == entry.child_value()) return entry.next_sibling();
    }
    return {};
  }

  double number(const std::string& key, double otherwise) const {
    const double number = value(key).text().as_double(otherwise);
    // The text "inf" or "nan" parses as a number, and would spread through every position computed
    // from it.
    return std::isfinite(number) ? number : otherwise;
  }

  void read(const std::string& key, double& into) const { into = number(key, into); }

  void read(const std::string& key, ParticleRecipe::Spread& into) const {
    read(key, into.middle);
    read(key + "Variance", into.variance);
  }

 private:
  pugi::xml_node dict_;
};

std::vector<Color> readColors(const std::string& list) {
  std::vector<Color> colors;
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    // The first character is skipped: "#ff8000" gives 255, 128, 0.
    const unsigned long rgb = std::strtoul(word.c_str() + 1, nullptr, 16);
    colors.push_back({static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
                      static_cast<std::uint8_t>(rgb)});
  }
  // A new particle picks an index from 0 to size - 1, so the list must hold at least one colour.
  if (colors.empty()) colors.push_back(kWhite);
  return colors;
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::read(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return std::nullopt;
  const Dictionary keys(document.child("plist").child("dict"));

  ParticleRecipe recipe;
  recipe.picture = keys.value("picture").child_value();
  keys.read("duration", recipe.duration);
  keys.read("life", recipe.life);
  keys.read("x", recipe.x);
  keys.read("y", recipe.y);
  keys.read("angle", recipe.angle);
  keys.read("speed", recipe.speed);
  keys.read("startSize", recipe.startSize);
  keys.read("rotation", recipe.rotation);
  keys.read("spin", recipe.spin);
  keys.read("drag", recipe.drag);
  keys.read("startOpacity", recipe.startOpacity);
  keys.read("endOpacity", recipe.endOpacity);
  // Left unset, endSize makes each particle keep the size it was born with.
  if (keys.value("endSize")) recipe.endSize = keys.number("endSize", 0);
  recipe.gravity = {keys.number("gravityX", 0), keys.number("gravityY", 0)};
  recipe.colors = readColors(keys.value("colors").child_value());
  // A property list writes a boolean as an empty element, so the value is the element's name.
  recipe.additive = std::string(keys.value("additive").name()) == "true";

  const double count = keys.number("count", 0);
  // The count is checked before the cast to int; 1.5 passes and becomes 1.
  if (recipe.picture.empty() || count < 1 || count > kMostParticles || recipe.life.middle <= 0)
    return std::nullopt;
  recipe.count = static_cast<int>(count);
  return recipe;
}

}  // namespace daycare
