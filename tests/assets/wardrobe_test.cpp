#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace bake {
namespace {

// A baked picture's opacity, with y up, as the game places it.
class Opacity {
 public:
  explicit Opacity(const std::string& name)
      : surface_(cairo_image_surface_create_from_png((std::filesystem::path(ASSET_DIR) / name).c_str()),
                 cairo_surface_destroy) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("no " + name);
  }

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }

  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const auto* row = cairo_image_surface_get_data(surface_.get()) +
                      (height() - 1 - y) * cairo_image_surface_get_stride(surface_.get());
    return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  }

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

struct Foot {
  const char* leg;
  const char* shoe;
  int shoeX;  // where the shoe's middle sits on the leg
  bool left;
};

// The part of her leg that is foot: beyond the end of her calf, or above it, where her toes are.
bool isFoot(const Foot& foot, int x, int y) { return (foot.left ? x < 50 : x > 137) || y > 86; }

// She sits with her soles towards us; a shoe that leaves her toes or her heel bare looks stuck beside her
// foot.
TEST(Shoes, CoverTheWholeFootTheySitOn) {
  constexpr int kShoes = 33;
  constexpr int kShoeY = 51;
  for (const Foot& foot : {Foot{"BabyLagL_%d_2.png", "DressupMainItem_6_%d.png", 193, true},
                           Foot{"BabyLagR_%d_2.png", "DressupMainItem_7_%d.png", -10, false}}) {
    const auto named = [](const char* pattern, int number) {
      char name[64];
      std::snprintf(name, sizeof name, pattern, number);
      return std::string(name);
    };
    const Opacity leg(named(foot.leg, 1));
    for (int number = 1; number <= kShoes; ++number) {
      const Opacity shoe(named(foot.shoe, number));
      const int left = foot.shoeX - shoe.width() / 2;
      const int bottom = kShoeY - shoe.height() / 2;
      int skin = 0;
      int bare = 0;
      for (int y = 0; y < leg.height(); ++y) {
        for (int x = 0; x < leg.width(); ++x) {
          if (!isFoot(foot, x, y) || leg.at(x, y) < 128) continue;
          ++skin;
          bare += shoe.at(x - left, y - bottom) < 200 ? 1 : 0;
        }
      }
      ASSERT_GT(skin, 3000);
      EXPECT_LT(bare, skin / 100) << named(foot.shoe, number);
    }
  }
}

}  // namespace
}  // namespace bake
