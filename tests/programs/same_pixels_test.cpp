// The renderer trims pictures, cuts them into bands and leaves out what is covered. None of it may show.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <span>

#include "app/scenes.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "platform/sdl/offscreen.h"
#include "replay/driver.h"
#include "support/child.h"

namespace daycare::sdl {
namespace {

// With 640 units visible across, a unit is 360 / 640 = 0.5625 of a pixel.
constexpr int kWidth = 360;  // so that every picture is filtered
constexpr int kHeight = 780;
constexpr int kRounding = 4;
// A picture laid over another is filtered once laid, not each before: where the upper one is sharp, a value
// may be a few steps further off.
constexpr int kRoundingOfLayers = 8;

// Blends each whole picture over the one before, and nothing else. A picture laid over another is drawn as
// the two.
class PlainPainter {
 public:
  // Goes through the batches in their order, since each blends over what is already there. A
  // layered batch is drawn twice with the same quads, first from path and then from overPath;
  // other batches skip the second pass.
  Surface paint(const DrawList& frame) {
    const Transform toPixels = letterbox(frame.visible(), {kWidth, kHeight});
    SDL_SetRenderDrawColor(pen_.get(), 0, 0, 0, 255);
    SDL_RenderClear(pen_.get());
    for (const DrawList::Batch& batch : frame.batches()) {
      const bool layered = batch.picture != nullptr && !batch.picture->overPath.empty();
      for (const bool above : {false, true}) {
        if (above && !layered) continue;
        // Lives for one pass only. A batch without a picture has a null texture and is drawn in
        // the plain colours of its quads.
        const Handle<SDL_Texture, SDL_DestroyTexture> texture(
            batch.picture ? load(*batch.picture, above ? batch.picture->overPath : batch.picture->path)
                          : nullptr);
        prepare(texture.get(), batch.additive, toPixels.apply(batch.clip));
        for (const auto& quad : std::span(frame.quads()).subspan(batch.first, batch.count))
          paint(texture.get(), quad, toPixels);
      }
    }
    Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24));
    SDL_RenderReadPixels(pen_.get(), nullptr, rgb->format->format, rgb->pixels, rgb->pitch);
    return rgb;
  }

 private:
  // Text is typeset anew and needs no path; other pictures are read from their file. Colours are
  // premultiplied before they are averaged, so that a clear pixel adds nothing of its hidden
  // colour to its neighbours.
  SDL_Texture* load(const Picture& picture, const std::string& path) {
    const Surface read(picture.text ? typesetter_.paint(*picture.text) : Surface(IMG_Load(path.c_str())));
    const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // RGBA32 has its bytes in the order of SDL_Color on every machine, and rows of four-byte
    // pixels have no padding, so the pixels can be walked as one span.
    for (SDL_Color& color : std::span(static_cast<SDL_Color*>(rgba->pixels), rgba->w * rgba->h)) {
      if (color.a != 255) color = premultiplied(color);
    }
    return SDL_CreateTextureFromSurface(pen_.get(), averaged(*rgba, picture.coarseness).get());
  }

  // Shrinks the picture by making one pixel of each block of side x side, channel by channel. The
  // division rounds down: 10, 20, 30 and 41 give 101 / 4 = 25. Columns and rows that do not fill a
  // block are dropped, so a width of 101 at side 2 becomes 50. Side must be at least 1, which
  // leaves the picture as it is.
  static Surface averaged(const SDL_Surface& rgba, int side) {
    Surface small(
        SDL_CreateRGBSurfaceWithFormat(0, rgba.w / side, rgba.h / side, 32, SDL_PIXELFORMAT_RGBA32));
    const auto value = [](const SDL_Surface& in, int x, int y, int channel) -> Uint8& {
      return static_cast<Uint8*>(in.pixels)[y * in.pitch + 4 * x + channel];
    };
    for (int y = 0; y < small->h; ++y) {
      for (int x = 0; x < small->w; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
          int sum = 0;
          for (int i = 0; i < side * side; ++i)
            sum += value(rgba, x * side + i % side, y * side + i / side, channel);
          value(*small, x, y, channel) = static_cast<Uint8>(sum / (side * side));
        }
      }
    }
    return small;
  }

  // Sets the blending and the clip for the quads that follow. The source is premultiplied and so
  // is added whole: a value of 60 at alpha 128 over 100 gives 60 + 100 * 127 / 255, about 110, and
  // 160 when additive. The alpha of the target is kept.
  void prepare(SDL_Texture* texture, bool additive, const Rect& clip) {
    const SDL_BlendMode blend = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Geometry without a texture takes its blending from the renderer, not from a texture.
    texture != nullptr ? SDL_SetTextureBlendMode(texture, blend)
                       : SDL_SetRenderDrawBlendMode(pen_.get(), blend);
    // The edges are rounded and the size is taken from them, so clips that meet at an edge still
    // meet in pixels: 10.4 to 20.6 becomes 10 to 21, 11 wide, where rounding the width alone would
    // give 10. Pixels count downwards, so bottom(), the smaller value, is the upper side of the
    // box.
    const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
    const SDL_Rect box{whole(clip.left()), whole(clip.bottom()), whole(clip.right()) - whole(clip.left()),
                       whole(clip.top()) - whole(clip.bottom())};
    SDL_RenderSetClipRect(pen_.get(), &box);
  }

  void paint(SDL_Texture* texture, const DrawList::Quad& quad, const Transform& toPixels) {
    // The vertex colour multiplies all four channels of a premultiplied texture, so the tint must
    // carry the opacity too.
    const SDL_Color color = premultiplied({quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity});
    // Turns the part upside down, y to 1 - y, because texture rows run from the top.
    const auto inPicture = DrawList::corners({.d = -1, .ty = 1}, quad.part);
    std::vector<SDL_Vertex> vertices;
    // Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go
    // round the quad in order.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const Point at = toPixels.apply(quad.corners[corner]);
      vertices.push_back({{at.x, at.y}, color, {inPicture[corner].x, inPicture[corner].y}});
    }
    SDL_RenderGeometry(pen_.get(), texture, vertices.data(), 6, nullptr, 0);
  }

  // Declared before the renderer, so that it is destroyed after it.
  Handle<SDL_Window, SDL_DestroyWindow> window_{
      SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN)};
  Handle<SDL_Renderer, SDL_DestroyRenderer> pen_{SDL_CreateRenderer(window_.get(), -1, 0)};
  Typesetter typesetter_;
};

// Draws the running game with the real renderer into an offscreen target and compares that with
// PlainPainter's version of the same draw list. It is also the trace handed to Offscreen, so that
// whatever is recorded there fails the test.
class SamePixels : public testing::Test, private Trace {
 protected:
  // Every game here must be started with these options: ours() reads the offscreen target, which
  // the game draws to only when given its renderer. The window must have the size of the plain
  // painting.
  Driver::Options options(Driver::Options chosen) {
    chosen.window = {kWidth, kHeight};
    chosen.graphics = &offscreen_.renderer();
    return chosen;
  }

  // How many colour values of the present frame are off by more than rounding.
  int differences(int rounding = kRounding) {
    return differences(ours(), plain_.paint(director().listForDrawing()), rounding);
  }

  Surface ours() {
    director().draw();
    return offscreen_.renderer().readPixels();
  }

  int calls() { return offscreen_.renderer().tally(director().listForDrawing()).batches; }

  static int differences(const Surface& one, const Surface& other, int rounding) {
    const auto value = [](const Surface& rgb, int at) { return static_cast<const Uint8*>(rgb->pixels)[at]; };
    int found = 0;
    // Compares whole rows, which works because 360 * 3 = 1080 bytes is a multiple of four and
    // needs no padding. A width such as 361 would bring padding bytes into the count. A value off
    // by exactly the rounding still passes.
    for (int at = 0; at < one->pitch * kHeight; ++at)
      found += std::abs(value(one, at) - value(other, at)) > rounding;
    return found;
  }

 private:
  void record(Kind /*kind*/, std::string_view file) override { ADD_FAILURE() << "cannot read " << file; }

  Offscreen offscreen_{{kWidth, kHeight}, *this};
  PlainPainter plain_;
};

TEST_F(SamePixels, InEverySceneAndAsItsQuitDialogOpens) {
  for (const SceneEntry& entry : allScenes()) {
    Driver game(options({.start = std::string(entry.name)}));
    game.wait(2.1);
    EXPECT_EQ(differences(), 0) << entry.name;
    // Scenes with an activityId of 0 are compared only once, without going back.
    if (entry.activityId == 0) continue;
    game.back();
    game.wait(0.3);
    EXPECT_EQ(differences(), 0) << entry.name << " with its quit dialog";
  }
}

TEST_F(SamePixels, UnderDiscoLightsAndConfetti) {
  Child child(options({.start = "KidsParty"}));
  child.wait(2);
  for (const int effect : {1, 2, 4, 5, 6, 3}) {
    child.tap(child.middle(*child.sees(numbered("KidsPartyPanelThumb_%d.png", effect))));
    child.wait(2);
    EXPECT_EQ(differences(kRoundingOfLayers), 0) << "effect " << effect;
  }
}

TEST_F(SamePixels, WhereTwoPicturesAreLaidIntoOne) {
  const Driver game(options({.scene = [] { return std::make_unique<Scene>(); }}));
  Scene& scene = *director().scene();
  Sprite& room = scene.addSprite("KidsPartyBG.png", scene.centre(), {.scale = 0.9, .rotation = 3});
  Sprite& darkness = scene.addSprite("Dark_Light_BG.png", scene.centre(), {.scale = 0.9, .rotation = 3});
  // Taken while the two are still separate sprites. They have the same scale, rotation and place,
  // so one layered picture can stand for both; darkness is then hidden, or it would be laid on
  // twice.
  const Surface apart = ours();
  room.setPicture(director().pictures().layered("KidsPartyBG.png", "Dark_Light_BG.png"));
  darkness.hide();
  EXPECT_EQ(differences(ours(), apart, kRoundingOfLayers), 0);
  EXPECT_EQ(differences(kRoundingOfLayers), 0);
}

// Small pictures share a texture, in cells that the filter does not see beyond, whatever their size and turn.
TEST_F(SamePixels, WhereSmallPicturesOfManyFilesLieOverOneAnother) {
  constexpr int kStars = 32;
  const Driver game(options({.scene = [] { return std::make_unique<Scene>(); }}));
  Scene& scene = *director().scene();
  for (int number = 1; number <= kStars; ++number) {
    // Spreads the stars 16 apart over a square from -40 to 40, so that they overlap. Star 13 gets
    // the shift (-24, -8), scale 2.1, 299 degrees and opacity 242. All stay below 255, so no star
    // fully hides another.
    const Point shift{static_cast<float>(number % 6 * 16 - 40), static_cast<float>(number / 6 * 16 - 40)};
    scene.addSprite(numbered("ConficParticalStar_%d.png", number), scene.centre() + shift,
                    {.scale = 0.6 + number % 5 * 0.5, .rotation = number * 23.0, .opacity = 255 - number});
  }
  EXPECT_EQ(differences(), 0);
  // One batch for 32 files shows that they did share a texture; without this the test could pass
  // without trying that case.
  EXPECT_EQ(calls(), 1);
}

// A turned picture is drawn as spans of its ink, whose corners along each shared edge are the same on both
// sides: a pixel there drawn twice or not at all would show against the plain colour behind.
TEST_F(SamePixels, WhereATurnedPictureIsCutIntoSpansOfItsInk) {
  const Driver game(options({.scene = [] { return std::make_unique<Scene>(); }}));
  Scene& scene = *director().scene();
  scene.add<ColorLayer>(Color{40, 20, 90}, 255);
  Sprite& rays = scene.addSprite("Dark_Light_Rays.png", scene.centre());
  for (const double scale : {0.75, 1.5}) {
    // Goes from 3 to 80 degrees and so misses the right angles, where the edges would run along
    // the pixel rows.
    for (int degrees = 3; degrees < 90; degrees += 11) {
      rays.arrange(scene.centre(), {.scale = scale, .rotation = static_cast<double>(degrees)});
      EXPECT_EQ(differences(), 0) << "at " << scale << ", turned by " << degrees;
    }
  }
}

TEST_F(SamePixels, BehindABackdropThatDoesNotQuiteCover) {
  const Driver game(options({.scene = [] { return std::make_unique<Scene>(); }}));
  Scene& scene = *director().scene();
  // Shows wherever the backdrop leaves a gap: if the renderer wrongly took this layer for covered,
  // black would stand there instead of red.
  scene.add<ColorLayer>(Color{255, 0, 0}, 255);
  Sprite& backdrop = scene.addSprite("PottyViewBG.png", {});
  // The plain placing comes first, then one change at a time: shifted, shrunk, turned, translucent
  // and mirrored, and last enlarged and turned together.
  const std::pair<Point, Look> kPlacings[] = {{{}, {}},
                                              {{133, 0}, {}},
                                              {{}, {.scale = 0.9}},
                                              {{}, {.rotation = 7}},
                                              {{}, {.opacity = 200}},
                                              {{}, {.flipX = true}},
                                              {{}, {.scale = 1.5, .rotation = 20}}};
  for (int number = 0; const auto& [shift, look] : kPlacings) {
    backdrop.arrange(scene.centre() + shift, look);
    EXPECT_EQ(differences(), 0) << "placing " << number++;
  }

  // It hides what is behind it tile by tile, and only where it has no hole.
  backdrop.arrange(scene.centre(), {});
  Sprite& tub = scene.addSprite("BathViewBgTub.png", {});
  for (int number = 0; const auto& [shift, look] : kPlacings) {
    tub.arrange(scene.centre() + shift, look);
    EXPECT_EQ(differences(), 0) << "tub " << number++;
  }
  tub.hide();

  backdrop.hide();
  // Narrower than the 640 units in view, so red must remain beside it. Its width is 600 * 0.5625 =
  // 337.5 pixels, so at least one side falls between pixels and the rounding of the clip matters.
  auto& view = scene.add<ScrollView>(ScrollView::Direction::kVertical, Size{600, 1000}, Point{});
  view.content().addSprite("PottyViewBG.png", scene.centre(), {.scale = 2});
  EXPECT_EQ(differences(), 0) << "clipped";
}

}  // namespace
}  // namespace daycare::sdl
