/*
 * Builds file names from numbered patterns, and paths from file names.
 */
#include "engine/names.h"

#include <filesystem>

namespace daycare {

std::string numbered(std::string_view pattern, int first, int second, int third) {
  std::string name(pattern);
  for (const int number : {first, second, third}) {
    const auto at = name.find("%d");
    // Numbers without a place left in the pattern are dropped.
    if (at == std::string::npos) break;
    name.replace(at, 2, std::to_string(number));
  }
  return name;
}

std::vector<std::string> frames(std::string_view pattern, int first, int last) {
  const int step = first <= last ? 1 : -1;
  std::vector<std::string> names;
  // Stopping one step past the end includes both numbers: 3 to 1 gives 3, 2, 1.
  for (int number = first; number != last + step; number += step) names.push_back(numbered(pattern, number));
  return names;
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
  // Folding comes first, so "a/../b.png" passes as "b.png", while "a/../../b.png" becomes
  // "../b.png" and is refused.
  const std::filesystem::path inside = std::filesystem::path(name).lexically_normal();
  if (name.empty() || inside.is_absolute() || inside.has_root_name() || *inside.begin() == "..") return {};
  return folder + "/" + inside.string();
}

}  // namespace daycare
