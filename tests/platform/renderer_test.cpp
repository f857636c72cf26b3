#include "engine/scroll_view.h"
#include "fixtures/bare_engine.h"
#include "fixtures/screenshot.h"
#include "platform/sdl/offscreen.h"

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

TEST_F(Rendering, APictureWithoutAlphaIsReadToo) {
  const sdl::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 0, 0, 255));
  IMG_SavePNG(rgb.get(), (assets / "rgb.png").c_str());
  scene().addSprite("rgb.png", {200, 200}, {.scale = 20});
  EXPECT_EQ(shot().count(kBlue), 30 * 10);
}

TEST_F(Rendering, TexturesLongOutOfSightMakeRoomAndComeBack) {
  constexpr int kBackdrops = 8;  // more than the budget holds
  const std::string backdrop = contentsOf(baked("PottyViewBG.png"));
  const Sprite& small = scene().addSprite(quarters(), {200, 200}, {.z = 1, .scale = 100});
  Sprite& behind = scene().addSprite("", {320, 568});
  const auto show = [&](int number) {
    behind.setPicture(numbered("%d.png", number));
    game.draw();
  };
  const auto textureOf = [&](const std::string& file) { return game.pictures().get(file)->texture.get(); };

  for (int number = 1; number <= kBackdrops; ++number) assets.write(numbered("%d.png", number), backdrop);
  show(1);
  const Color wall = shot().at(160, 400);
  for (int number = 2; number <= kBackdrops; ++number) {
    show(number);
    EXPECT_NE(textureOf(small.file()), nullptr);
    EXPECT_NE(textureOf(numbered("%d.png", number - 1)), nullptr);
  }
  EXPECT_EQ(textureOf("1.png"), nullptr);
  show(1);
  EXPECT_EQ(shot().at(160, 400), wall);
}

TEST_F(Rendering, ItsTallyCountsThePixelsBlendedApartFromThoseOnlyWritten) {
  sdl::Offscreen window({320, 568}, *this);
  const Picture opaque{.path = assets / quarters(), .size = {2, 2}};
  DrawList frame;
  frame.start({640, 1136});
  const auto square = [&](const Transform& centre, std::uint8_t opacity) {
    frame.add(&opaque,
              {.corners = DrawList::corners(centre, Rect::around({}, {200, 200})), .opacity = opacity});
  };
  const float turned = std::sqrt(0.5F);
  square({.a = 1, .d = 1, .tx = 200, .ty = 200}, 255);                            // 100 by 100 pixels
  square({.a = 1, .d = 1, .tx = 200, .ty = 600}, 128);                            // the same, seen through
  square({.a = 1, .d = 1, .tx = 0, .ty = 1000}, 128);                             // half of it off the screen
  square({.a = turned, .b = turned, .c = -turned, .d = turned, .ty = 200}, 255);  // and turned
  window.renderer().load(frame);

  const sdl::Strokes::Tally tally = window.renderer().tally(frame);
  EXPECT_NEAR(tally.copiedPixels, 100 * 100 + 100 * 100 / 2, 1);
  EXPECT_NEAR(tally.blendedPixels, 100 * 100 + 100 * 100 / 2, 1);
  EXPECT_EQ(tally.batches, 2);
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
