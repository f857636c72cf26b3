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

constexpr int kWidth = 360;  // so that every picture is filtered
constexpr int kHeight = 780;
constexpr int kRounding = 4;

// Blends each whole picture over the one before, and nothing else.
class PlainPainter {
 public:
  Surface paint(const DrawList& frame) {
    const Transform toPixels = letterbox(frame.visible(), {kWidth, kHeight});
    SDL_SetRenderDrawColor(pen_.get(), 0, 0, 0, 255);
    SDL_RenderClear(pen_.get());
    for (const DrawList::Batch& batch : frame.batches()) {
      const Handle<SDL_Texture, SDL_DestroyTexture> texture(batch.picture ? load(*batch.picture) : nullptr);
      prepare(texture.get(), batch.additive, toPixels.apply(batch.clip));
      for (const auto& quad : std::span(frame.quads()).subspan(batch.first, batch.count))
        paint(texture.get(), quad, toPixels);
    }
    Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24));
    SDL_RenderReadPixels(pen_.get(), nullptr, rgb->format->format, rgb->pixels, rgb->pitch);
    return rgb;
  }

 private:
  SDL_Texture* load(const Picture& picture) {
    const Surface read(picture.text ? typesetter_.paint(*picture.text)
                                    : Surface(IMG_Load(picture.path.c_str())));
    const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
    for (SDL_Color& color : std::span(static_cast<SDL_Color*>(rgba->pixels), rgba->w * rgba->h)) {
      if (color.a != 255) color = premultiplied(color);
    }
    return SDL_CreateTextureFromSurface(pen_.get(), averaged(*rgba, picture.coarseness).get());
  }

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

  void prepare(SDL_Texture* texture, bool additive, const Rect& clip) {
    const SDL_BlendMode blend = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    texture != nullptr ? SDL_SetTextureBlendMode(texture, blend)
                       : SDL_SetRenderDrawBlendMode(pen_.get(), blend);
    const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
    const SDL_Rect box{whole(clip.left()), whole(clip.bottom()), whole(clip.right()) - whole(clip.left()),
                       whole(clip.top()) - whole(clip.bottom())};
    SDL_RenderSetClipRect(pen_.get(), &box);
  }

  void paint(SDL_Texture* texture, const DrawList::Quad& quad, const Transform& toPixels) {
    const SDL_Color color = premultiplied({quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity});
    const auto inPicture = DrawList::corners({.d = -1, .ty = 1}, quad.part);
    std::vector<SDL_Vertex> vertices;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const Point at = toPixels.apply(quad.corners[corner]);
      vertices.push_back({{at.x, at.y}, color, {inPicture[corner].x, inPicture[corner].y}});
    }
    SDL_RenderGeometry(pen_.get(), texture, vertices.data(), 6, nullptr, 0);
  }

  Handle<SDL_Window, SDL_DestroyWindow> window_{
      SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN)};
  Handle<SDL_Renderer, SDL_DestroyRenderer> pen_{SDL_CreateRenderer(window_.get(), -1, 0)};
  Typesetter typesetter_;
};

class SamePixels : public testing::Test, private Trace {
 protected:
  Driver::Options options(Driver::Options chosen) {
    chosen.window = {kWidth, kHeight};
    chosen.graphics = &offscreen_.renderer();
    return chosen;
  }

  // How many colour values of the present frame are off by more than rounding.
  int differences() {
    director().draw();
    const Surface ours = offscreen_.renderer().readPixels();
    const Surface plain = plain_.paint(director().listForDrawing());
    const auto value = [](const Surface& rgb, int at) { return static_cast<const Uint8*>(rgb->pixels)[at]; };
    int found = 0;
    for (int at = 0; at < ours->pitch * kHeight; ++at)
      found += std::abs(value(ours, at) - value(plain, at)) > kRounding;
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
    EXPECT_EQ(differences(), 0) << "effect " << effect;
  }
}

TEST_F(SamePixels, BehindABackdropThatDoesNotQuiteCover) {
  const Driver game(options({.scene = [] { return std::make_unique<Scene>(); }}));
  Scene& scene = *director().scene();
  scene.add<ColorLayer>(Color{255, 0, 0}, 255);
  Sprite& backdrop = scene.addSprite("PottyViewBG.png", {});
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
  auto& view = scene.add<ScrollView>(ScrollView::Direction::kVertical, Size{600, 1000}, Point{});
  view.content().addSprite("PottyViewBG.png", scene.centre(), {.scale = 2});
  EXPECT_EQ(differences(), 0) << "clipped";
}

}  // namespace
}  // namespace daycare::sdl
