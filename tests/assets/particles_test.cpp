#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "bake/files.h"

namespace bake {
namespace {

// The game passes over a key that it does not know, so a slip of the pen would go unseen.
TEST(BakedParticles, UseKnownKeysAndPicturesThatExist) {
  const std::regex known(
      "picture|colors|additive|count|duration|gravity[XY]|drag|endSize|(start|end)Opacity|"
      "(life|x|y|angle|speed|startSize|rotation|spin)(Variance)?");
  const auto files = filesBelow(ASSET_DIR, ".plist");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename());
    pugi::xml_document document;
    loadXml(file, document);
    std::map<std::string, pugi::xml_text> values;
    for (pugi::xml_node key : document.child("plist").child("dict").children("key")) {
      EXPECT_TRUE(std::regex_match(key.child_value(), known)) << key.child_value();
      values[key.child_value()] = key.next_sibling().text();
    }
    EXPECT_GT(values["count"].as_int(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(file.parent_path() / values["picture"].get()));
  }
}

}  // namespace
}  // namespace bake
