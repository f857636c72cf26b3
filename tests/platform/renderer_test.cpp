#include <png.h>

#include "engine/scroll_view.h"
#include "fixtures/bare_engine.h"
#include "fixtures/screenshot.h"
#include "platform/desktop/heap.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/textures.h"

namespace daycare {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class RenderingAt : public BareEngine {
 protected:
  explicit RenderingAt(Size window) : BareEngine(window) { scene().add<ColorLayer>(kWhite, 255); }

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

  // The files are "%d.png", or their twins "%d@2x.png", all with the same backdrop.
  void showBackdropsInTurn(const std::string& files, const std::string& backdrop) {
    constexpr int kBackdrops = 8;  // more than the budget holds
    const Sprite& small = scene().addSprite(quarters(), {200, 200}, {.z = 1, .scale = 100});
    Sprite& behind = scene().addSprite("", {320, 568});
    const auto show = [&](int number) {
      behind.setPicture(numbered("%d.png", number));
      game.draw();
    };
    const auto textureOf = [&](const std::string& file) { return game.pictures().get(file)->texture.get(); };
    const auto wall = [&] {
      const Screenshot frame = shot();
      return frame.at(static_cast<int>(frame.size().width / 2), static_cast<int>(frame.size().height * 0.7));
    };

    for (int number = 1; number <= kBackdrops; ++number) assets.write(numbered(files, number), backdrop);
    show(1);
    const Color first = wall();
    for (int number = 2; number <= kBackdrops; ++number) {
      show(number);
      EXPECT_NE(textureOf(small.file()), nullptr);
      EXPECT_NE(textureOf(numbered("%d.png", number - 1)), nullptr);
    }
    EXPECT_EQ(textureOf("1.png"), nullptr);
    show(1);
    EXPECT_EQ(wall(), first);
  }
};

// At half the design size, so that a point is at half its numbers.
class Rendering : public RenderingAt {
 protected:
  Rendering() : RenderingAt({320, 568}) {}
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

// Three pixels of blue, interlaced, in 16 bits a channel.
void writeDeepInterlacedBlue(const std::string& file) {
  const sdl::Handle<std::FILE, std::fclose> out(std::fopen(file.c_str(), "wb"));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out.get());
  png_set_IHDR(png, info, 3, 1, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::array<png_byte, 3 * 6> row{};
  for (std::size_t pixel = 0; pixel < 3; ++pixel) row[pixel * 6 + 4] = row[pixel * 6 + 5] = 255;
  for (int pass = png_set_interlace_handling(png); pass > 0; --pass) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

TEST_F(Rendering, APictureOfAnyKindIsReadToo) {
  const sdl::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 0, 0, 255));
  IMG_SavePNG(rgb.get(), (assets / "rgb.png").c_str());
  const sdl::Surface indexed(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 8, SDL_PIXELFORMAT_INDEX8));
  constexpr SDL_Color kBlueEntry{0, 0, 255, 255};
  SDL_SetPaletteColors(indexed->format->palette, &kBlueEntry, 0, 1);
  SDL_FillRect(indexed.get(), nullptr, 0);
  IMG_SavePNG(indexed.get(), (assets / "indexed.png").c_str());
  writeDeepInterlacedBlue(assets / "interlaced.png");

  for (const char* file : {"rgb.png", "indexed.png", "interlaced.png"}) {
    Sprite& sprite = scene().addSprite(file, {200, 200}, {.scale = 20});
    EXPECT_EQ(shot().count(kBlue), 30 * 10) << file;
    sprite.remove();
    tick();
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Rendering, TexturesLongOutOfSightMakeRoomAndComeBack) {
  showBackdropsInTurn("%d.png", contentsOf(baked("PottyViewBG.png")));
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

// Textures come and go by the megabyte, and the heap keeps what they free for the next ones. Once a budget's
// worth has been let go, a frame that loads nothing hands it back.
TEST_F(Rendering, MemoryThatTexturesLeaveIsHandedBackInAFrameThatLoadsNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's heap keeps freed memory aside, and hands none back";
#endif
  const auto megabytesInMemory = [] { return statusMegabytes("RssAnon"); };
  keepOneWarmHeap();
  sdl::Offscreen window({320, 568}, *this);
  DrawList nothing;
  nothing.start({640, 1136});
  {
    std::array<Picture, 4> backdrops;
    for (Picture& backdrop : backdrops) backdrop = {.path = baked("PottyViewBG.png"), .size = {900, 1440}};
    DrawList frame;
    frame.start({640, 1136});
    for (const Picture& backdrop : backdrops)
      frame.add(&backdrop, {DrawList::corners({.a = 0.5, .d = 0.5, .tx = 320, .ty = 568},
                                              Rect::around({}, backdrop.size))});
    ASSERT_EQ(window.renderer().load(frame), 4);
  }
  const double kept = megabytesInMemory();
  window.renderer().load(nothing);
  EXPECT_LT(megabytesInMemory(), kept - 10);
}

// A backdrop is decoded in part, as far as it is seen; once it has moved, whole. Seen again after it has been
// let go, as in the next scene, it is decoded in part again.
TEST_F(Rendering, ABackdropThatMovedIsDecodedWholeUntilItIsLetGo) {
  sdl::Offscreen window({320, 568}, *this);
  const auto decodedWhole = [&](const Picture& backdrop, float x) {
    DrawList frame;
    frame.start({640, 1136});
    frame.add(&backdrop, {DrawList::corners({.a = 1, .d = 1}, Rect::around({x, 568}, backdrop.size))});
    window.renderer().load(frame);
    const sdl::Textures::Loaded* loaded = sdl::Textures::of(backdrop);
    return loaded != nullptr && SDL_RectEquals(&loaded->part, &sdl::kWholePicture) == SDL_TRUE;
  };
  const auto backdrop = [] {
    return std::make_unique<Picture>(
        Picture{.name = "Backdrop.png", .path = baked("PottyViewBG.png"), .size = {900, 1440}});
  };
  std::unique_ptr<Picture> first = backdrop();
  EXPECT_FALSE(decodedWhole(*first, 320));
  EXPECT_TRUE(decodedWhole(*first, 220));
  EXPECT_TRUE(decodedWhole(*first, 320));
  first.reset();
  EXPECT_FALSE(decodedWhole(*backdrop(), 320));
}

// Each page of a flipbook is decoded while the one before it shows, and looks as it would have done: the
// backdrop is taller than the screen, so that it is decoded whole where it would have been decoded in part.
// One page is a picture with another laid over it, and one is mostly clear, as a swing's pages are.
// What is no longer expected is let go, and a picture that cannot be read is reported as before.
TEST_F(Rendering, APageExpectedNextIsDecodedWhileThePageBeforeItShows) {
  constexpr int kPages = 5;
  const std::string backdrop = contentsOf(baked("PottyViewBG.png"));
  std::vector<Picture> pages;
  for (int page = 0; page < kPages; ++page) {
    const std::string file = numbered("%d.png", page);
    pages.push_back({.name = file, .path = assets.write(file, backdrop), .size = {900, 1440}});
  }
  pages[1].path = assets.write("1.png", contentsOf(baked("ZulaAnimation_1_1.png")));
  pages[1].size = {620, 800};
  pages[2].overPath = assets.write("dark.png", contentsOf(baked("Dark_Light_BG.png")));
  pages.push_back(
      {.name = "cut.png", .path = assets.write("cut.png", backdrop.substr(0, 300)), .size = {900, 1440}});
  const auto unload = [&] {
    for (const Picture& page : pages) page.texture.reset();
  };
  const auto frameOf = [&](std::size_t shown, const Picture* next) {
    DrawList frame;
    frame.start({640, 1136});
    frame.add(&pages[shown], {DrawList::corners({}, Rect::around({320, 400}, pages[shown].size))});
    if (next != nullptr) frame.expect(next);
    return frame;
  };
  const auto pixelsOf = [](sdl::Renderer& renderer, const DrawList& frame) {
    renderer.draw(frame);
    const sdl::Surface pixels = renderer.readPixels();
    return std::string(static_cast<const char*>(pixels->pixels), pixels->pitch * pixels->h);
  };

  std::vector<std::string> shown;
  {
    sdl::Offscreen ahead({320, 568}, *this);
    sdl::Renderer& renderer = ahead.renderer();
    for (std::size_t page = 0; page < pages.size(); ++page) {
      shown.push_back(
          pixelsOf(renderer, frameOf(page, page + 1 < pages.size() ? &pages[page + 1] : nullptr)));
      EXPECT_EQ(renderer.decodedEarly(), page);
    }
    EXPECT_EQ(renderer.decodedEarly(), kPages);
    EXPECT_THAT(missing, testing::ElementsAre("cut.png"));
    renderer.load(frameOf(0, &pages[2]));  // still loaded, and so not decoded again
    unload();
    renderer.load(frameOf(0, &pages[3]));
    renderer.load(frameOf(0, nullptr));  // lets go of 3
    renderer.load(frameOf(3, nullptr));
    EXPECT_EQ(renderer.decodedEarly(), kPages);
    unload();
  }
  sdl::Offscreen whenSeen({320, 568}, *this);
  for (int page = 0; page < kPages; ++page)
    EXPECT_EQ(pixelsOf(whenSeen.renderer(), frameOf(page, nullptr)), shown[page]) << "page " << page;
  unload();
}

// Laid over a room, a picture is mixed as a graphics chip would mix it, at every opacity.
TEST_F(Rendering, APictureLaidOverAnOpaqueOneIsMixedAtEveryOpacity) {
  const auto row = [&](const std::string& name, const auto& colourAt) {
    std::vector<SDL_Color> pixels(256);
    for (int x = 0; x < 256; ++x) pixels[x] = colourAt(x);
    const sdl::Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 256, 1, 32, 256 * 4, SDL_PIXELFORMAT_RGBA32));
    IMG_SavePNG(surface.get(), (assets / name).c_str());
    return assets / name;
  };
  constexpr SDL_Color kRoom{10, 200, 90, 255};
  const auto above = [](int x) {
    return SDL_Color{250, 30, static_cast<Uint8>(x / 2), static_cast<Uint8>(x)};
  };
  const std::optional<sdl::Bitmap> laid =
      sdl::Bitmap::layered(row("room.png", [&](int) { return kRoom; }), row("light.png", above),
                           sdl::Alpha::kPremultiplied, sdl::kWholePicture);
  ASSERT_TRUE(laid.has_value());
  ASSERT_EQ(laid->bands.size(), 1);
  EXPECT_TRUE(laid->opaque);
  for (int x = 0; x < 256; ++x) {
    const SDL_Color light = above(x);
    const auto mixed = [&](int top, int bottom) {
      return (top * light.a + bottom * (255 - light.a) + 127) / 255;
    };
    const SDL_Color got = laid->bands[0].pixels[x];
    EXPECT_EQ(std::tuple(got.r, got.g, got.b, got.a),
              std::tuple(mixed(light.r, kRoom.r), mixed(light.g, kRoom.g), mixed(light.b, kRoom.b), 255))
        << "at opacity " << x;
  }
}

// Whatever the kind of picture, the library that reads it keeps quiet: the trace alone tells of it.
TEST_F(Rendering, ADamagedPictureDrawsNothingAndIsReportedOnceAndQuietly) {
  const sdl::Surface grey(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(grey.get(), nullptr, SDL_MapRGB(grey->format, 90, 90, 90));
  IMG_SavePNG(grey.get(), (assets / "grey.png").c_str());
  const std::string damaged[] = {
      picture("header.png", 4, 4), assets.write("cut.png", contentsOf(baked("AppIcon.png")).substr(0, 200)),
      assets.write("cut-grey.png", contentsOf(assets / "grey.png").substr(0, 60)),
      // cut after some of its bands, which have been uploaded by then
      assets.write(
          "cut-backdrop.png",
          contentsOf(baked("PottyViewBG.png")).substr(0, contentsOf(baked("PottyViewBG.png")).size() / 2))};
  for (const std::string& name : damaged)
    scene().addSprite(std::filesystem::path(name).filename(), {200, 200});
  EXPECT_THAT(missing, testing::IsEmpty());
  testing::internal::CaptureStderr();
  shot();
  EXPECT_EQ(shot().count(kWhite), 320 * 568);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(missing,
              testing::UnorderedElementsAre("header.png", "cut.png", "cut-grey.png", "cut-backdrop.png"));
}

// A screen of more pixels than the design takes the sharp set, in which every picture has twice the pixels.
class SharpRendering : public RenderingAt {
 protected:
  static constexpr double kPixelsPerUnit = 1080.0 / 640;

  SharpRendering() : RenderingAt({1080, 2340}) {}

  // How steeply the edges climb: the sum of the squares of the steps between neighbours over the sum of
  // the steps. An edge that climbs in one pixel what a soft one climbs in two counts twice as steep.
  template <typename Shade>
  static double steepness(int width, int height, Shade shade) {
    double squares = 0;
    double steps = 0;
    for (int y = 1; y < height; ++y) {
      for (int x = 1; x < width; ++x) {
        for (const double step : {shade(x, y) - shade(x - 1, y), shade(x, y) - shade(x, y - 1)}) {
          squares += step * step;
          steps += std::abs(step);
        }
      }
    }
    return squares / steps;
  }

  static double shade(Color color) { return (color.r + color.g + color.b) / 3.0; }

  // As it looks on a white screen of one pixel a unit.
  static double steepnessOfFile(const std::string& file) {
    const sdl::Surface read(IMG_Load(file.c_str()));
    const sdl::Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* pixels = static_cast<const SDL_Color*>(rgba->pixels);
    return steepness(rgba->w, rgba->h, [&](int x, int y) {
      const SDL_Color pixel = pixels[y * rgba->w + x];
      const double over = pixel.a / 255.0;
      return shade({pixel.r, pixel.g, pixel.b}) * over + 255 * (1 - over);
    });
  }

  static double steepnessIn(const Screenshot& frame, const Rect& box) {
    const Rect pixels = Transform{.a = kPixelsPerUnit, .d = kPixelsPerUnit}.apply(box);
    return steepness(
        static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height), [&](int x, int y) {
          return shade(frame.at(static_cast<int>(pixels.left()) + x, static_cast<int>(pixels.bottom()) + y));
        });
  }
};

TEST_F(SharpRendering, OutlinesAreAsCrispAsOnAScreenOfTheDesignsSize) {
  assets.write("Sharp.png", contentsOf(baked("BabyFace_1.png")));
  assets.write("Sharp@2x.png", contentsOf(baked("BabyFace_1@2x.png")));
  assets.write("Soft.png", contentsOf(baked("BabyFace_1.png")));  // a finished picture with no twin
  const Sprite& sharp = scene().addSprite("Sharp.png", {320, 900});
  const Sprite& soft = scene().addSprite("Soft.png", {320, 400});
  ASSERT_EQ(sharp.size(), Size(364, 324));
  ASSERT_EQ(soft.size(), sharp.size());

  // Shrinking the twin a little blurs it a little: it keeps some 80 % of the steepness, the plain picture
  // stretched less than half.
  const Screenshot frame = shot();
  const double crisp = steepnessOfFile(baked("BabyFace_1.png"));
  EXPECT_GT(steepnessIn(frame, sharp.box()), 0.75 * crisp);
  EXPECT_LT(steepnessIn(frame, soft.box()), 0.6 * crisp) << "the measure cannot tell a stretched picture";
}

// Twins take four times the bytes, and the budget four times the room: as many stay loaded as of the plain
// set.
TEST_F(SharpRendering, TexturesOfTwinsMakeRoomAndComeBackToo) {
  showBackdropsInTurn("%d@2x.png", contentsOf(baked("PottyViewBG@2x.png")));
}

// The twin's bands show a quarter of the screen's rows that a plain band shows, so they are stacked four to a
// texture. Stacked, they still lie each in its place: down the screen, red grows smoothly from the first row.
TEST_F(SharpRendering, ASharpBackdropIsDrawnFromFewTexturesAndItsRowsInOrder) {
  constexpr int kWidth = 1800;
  constexpr int kHeight = 2880;
  std::vector<SDL_Color> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      pixels[y * kWidth + x] = {static_cast<Uint8>(y * 255 / kHeight), static_cast<Uint8>(x * 255 / kWidth),
                                128, 255};
  }
  const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32,
                                                                kWidth * 4, SDL_PIXELFORMAT_RGBA32));
  IMG_SavePNG(surface.get(), (assets / "Ramp@2x.png").c_str());
  assets.write("Ramp.png", contentsOf(baked("PottyViewBG.png")));
  const float screenHeight = 2340 / kPixelsPerUnit;
  const Sprite& ramp = scene().addSprite("Ramp.png", {320, screenHeight / 2});
  ASSERT_EQ(ramp.size(), Size(900, 1440));

  const Screenshot frame = shot();
  const sdl::Textures::Loaded* loaded = sdl::Textures::of(*game.pictures().get("Ramp.png"));
  ASSERT_NE(loaded, nullptr);
  // 2,774 rows of 1,284 seen, in bands of 51 rows: 55 of them, and 14 stacks.
  EXPECT_LE(loaded->pieces.size(), 14);

  const int middle = static_cast<int>(frame.size().width / 2);
  const auto redAt = [&](int fromTop) {
    return frame.at(middle, static_cast<int>(frame.size().height) - 1 - fromTop).r;
  };
  const double topRow = (ramp.size().height - screenHeight) / 2 * 2;  // of the file, at the screen's top
  EXPECT_NEAR(redAt(0), topRow * 255 / kHeight, 2);
  for (int y = 1; y < static_cast<int>(frame.size().height); ++y) {
    ASSERT_GE(redAt(y), redAt(y - 1)) << "at row " << y;
    ASSERT_LE(redAt(y), redAt(y - 1) + 1) << "at row " << y;
  }
}

TEST_F(SharpRendering, TextIsPaintedAtTwiceItsSize) {
  const TextStyle style{borrow("BRITANIC.TTF"), 60, kRed, 4, kBlue, Point{4, -4}, 1};
  const Label& label = scene().add<Label>("Day", style, Point{320, 568});
  shot();
  const Picture& painted = *game.listForDrawing().batches().back().picture;
  ASSERT_NE(sdl::Textures::of(painted), nullptr);
  EXPECT_NEAR(sdl::Textures::of(painted)->size.width, 2 * label.size().width, 4);
  EXPECT_NEAR(sdl::Textures::of(painted)->size.height, 2 * label.size().height, 4);
}

}  // namespace
}  // namespace daycare
