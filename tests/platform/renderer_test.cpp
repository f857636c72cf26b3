#include "engine/scroll_view.h"
#include "fixtures/bare_engine.h"
#include "fixtures/screenshot.h"

namespace daycare {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// At half the design size, so that a point is at half its numbers.
class Rendering : public BareEngine {
 protected:
  Rendering() : BareEngine({320, 568}) { scene().add<ColorLayer>(kWhite, 255); }

  // Four pixels, row by row from the top.
  std::string paint(const std::string& name, std::array<SDL_Color, 4> pixels) const {
    const sdl::Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32));
    IMG_SavePNG(surface.get(), (assets / name).c_str());
    return name;
  }

  std::string quarters() const {
    return paint("quarters.png", {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}}});
  }

  Screenshot shot() {
    game.draw();
    graphics.savePng(assets / "shot.png");
    return Screenshot(assets / "shot.png");
  }
};

TEST_F(Rendering, APictureIsUprightAndCanBeFlippedTintedAndFaded) {
  Sprite& sprite = scene().addSprite(quarters(), {200, 200}, {.scale = 100});
  EXPECT_EQ(shot().at(55, 145), kRed);
  EXPECT_EQ(shot().at(55, 55), kBlue);

  sprite.setFlippedX(true);
  EXPECT_EQ(shot().at(55, 145), kGreen);

  sprite.setTint(kRed);
  sprite.setOpacity(128);
  const Color faded = shot().at(55, 145);
  EXPECT_NEAR(faded.g, 127, 1);
  EXPECT_EQ(faded.r, faded.g);
}

TEST_F(Rendering, AWhiteShapeHasNoDarkFringe) {
  scene().addSprite(paint("corner.png", {{{255, 255, 255, 255}, {}, {}, {}}}), {200, 200}, {.scale = 100});
  const Screenshot frame = shot();
  for (int x = 50; x < 150; ++x) ASSERT_GE(frame.at(x, 120).r, 254) << x;
}

TEST_F(Rendering, ScrollViewsAndProgressBarsCutTheirPictures) {
  auto& view = scene().add<ScrollView>(ScrollView::Direction::kVertical, Size{100, 40}, Point{20, 600});
  view.content().add<ColorLayer>(kGreen, 255).setPosition({-50, -50});
  auto& bar = scene().add<ProgressBar>(quarters());
  bar.arrange({200, 200}, {.scale = 100});
  bar.setPercent(25);

  const Screenshot frame = shot();
  EXPECT_EQ(frame.count(kGreen), 50 * 20);
  EXPECT_EQ(frame.at(10, 300), kGreen);
  EXPECT_EQ(frame.at(73, 145), kRed);
  EXPECT_EQ(frame.at(77, 145), kWhite);
}

TEST_F(Rendering, TextHasItsOutlineAndItsShadow) {
  const TextStyle style{borrow("BRITANIC.TTF"), 200, kRed, 8, kBlue, Point{12, -12}, 1};
  scene().add<Label>("Day", style, Point{320, 568});
  scene().add<Label>("", style, Point{320, 568});
  const Screenshot frame = shot();
  for (const Color color : {kRed, kBlue, kBlack}) EXPECT_GT(frame.count(color), 500);
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Rendering, ATruncatedPictureDrawsNothingAndIsReportedOnce) {
  assets.write("cut.png", contentsOf(baked("AppIcon.png")).substr(0, 200));
  scene().addSprite("cut.png", {200, 200});
  EXPECT_THAT(missing, testing::IsEmpty());
  shot();
  EXPECT_EQ(shot().count(kWhite), 320 * 568);
  EXPECT_THAT(missing, testing::ElementsAre("cut.png"));
}

}  // namespace
}  // namespace daycare
