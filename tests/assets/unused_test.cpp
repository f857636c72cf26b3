#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "bake/art/pictures.h"
#include "bake/files.h"

namespace bake {
namespace {

// Adds what the first group of `name` finds in the files.
void collect(const std::vector<std::filesystem::path>& files, const std::regex& name,
             std::set<std::string>& into) {
  for (const auto& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      into.insert(std::sregex_token_iterator(line.begin(), line.end(), name, 1), {});
    }
  }
}

// A %d stands for any number.
bool fits(std::string_view name, std::string_view pattern) {
  const std::size_t at = pattern.find("%d");
  if (at == pattern.npos) return name == pattern;
  if (!name.starts_with(pattern.substr(0, at))) return false;
  const std::size_t end = name.find_first_not_of("0123456789", at);
  return end != at && end != name.npos && fits(name.substr(end), pattern.substr(at + 2));
}

// It cannot tell whether the game counts as far as a family of pictures goes.
TEST(BakedFiles, AreAllNamedByTheGameOrByItsParticles) {
  std::set<std::string> asked;
  const std::regex quoted(R"re("/?([^"]+\.(png|jpg|mp3|wav|plist|ttf|TTF|otf))")re");
  collect(filesBelow(SOURCE_DIR, ".cpp"), quoted, asked);
  collect(filesBelow(SOURCE_DIR, ".h"), quoted, asked);
  collect(filesBelow(ASSET_DIR, ".plist"), std::regex("<string>([^<]+)</string>"), asked);

  for (const auto& file : std::filesystem::directory_iterator(ASSET_DIR)) {
    std::string name = file.path().filename();
    if (name.starts_with('.')) continue;
    // The game asks for a sharp twin by its plain name, which is always baked beside it.
    if (const std::string plain = plainOf(name); !plain.empty()) {
      EXPECT_TRUE(std::filesystem::exists(file.path().parent_path() / plain)) << name << " has no plain twin";
      name = plain;
    }
    EXPECT_TRUE(std::ranges::any_of(asked, [&](const std::string& pattern) { return fits(name, pattern); }))
        << "nothing asks for " << name;
  }
}

}  // namespace
}  // namespace bake
