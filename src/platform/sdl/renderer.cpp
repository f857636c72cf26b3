#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace daycare::sdl {
namespace {

SDL_BlendMode premultipliedOver(SDL_BlendFactor keptOfBackground) {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, keptOfBackground, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

std::span<SDL_Color> pixels(const SDL_Surface& rgba) {
  return {static_cast<SDL_Color*>(rgba.pixels), static_cast<std::size_t>(rgba.pitch / 4) * rgba.h};
}

SDL_Color premultiplied(SDL_Color color) {
  const auto faded = [&](int channel) { return static_cast<Uint8>((channel * color.a + 127) / 255); };
  return {faded(color.r), faded(color.g), faded(color.b), color.a};
}

}  // namespace

struct Renderer::Uploaded : Texture {
  Handle<SDL_Texture, SDL_DestroyTexture> texture;  // none if the picture could not be decoded
  bool opaque = false;
};

Transform letterbox(Size content, Size frame) {
  const float scale = std::min(frame.width / content.width, frame.height / content.height);
  const Rect area = Rect::around(frame.centre(), {content.width * scale, content.height * scale});
  return {.a = scale, .d = -scale, .tx = area.left(), .ty = area.top()};
}

Renderer::Renderer(SDL_Window* window, Sync sync, Trace& trace) : trace_(trace) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer_.reset(SDL_CreateRenderer(window, -1, sync == Sync::kToDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) throw Error("cannot start drawing");
  // Filtering straight alpha darkens the edges of a picture, but SDL's software renderer knows nothing else.
  premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedOver(SDL_BLENDFACTOR_ONE)) == 0;
}

SDL_BlendMode Renderer::blendMode(bool additive) const {
  if (!premultiplied_) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  return premultipliedOver(additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

Surface Renderer::decode(const Picture& picture) {
  if (picture.text) return typesetter_.paint(*picture.text);
  if (undecodable_.contains(picture.name)) return nullptr;
  Surface file(IMG_Load(picture.path.c_str()));
  if (!file) {
    undecodable_.insert(picture.name);
    trace_.record(Trace::Kind::kMissing, picture.name);
    return nullptr;
  }
  if (file->format->format == SDL_PIXELFORMAT_RGBA32) return file;
  return Surface(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

const Renderer::Uploaded& Renderer::uploaded(const Picture& picture) {
  if (!picture.texture) {
    auto made = std::make_unique<Uploaded>();
    if (const Surface rgba = decode(picture)) {
      made->opaque = std::ranges::all_of(pixels(*rgba), [](SDL_Color color) { return color.a == 255; });
      if (premultiplied_ && !made->opaque) {
        for (SDL_Color& color : pixels(*rgba)) color = premultiplied(color);
      }
      made->texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), rgba.get()));
    }
    picture.texture = std::move(made);
  }
  return static_cast<const Uploaded&>(*picture.texture);
}

SDL_FPoint Renderer::toPixels(Point point) const {
  const Point pixel = toPixels_.apply(point);
  return {pixel.x, pixel.y};
}

SDL_Rect Renderer::toPixels(const Rect& rect) const {
  const Rect box = toPixels_.apply(rect);
  const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
  return {whole(box.left()), whole(box.bottom()), whole(box.right()) - whole(box.left()),
          whole(box.top()) - whole(box.bottom())};
}

void Renderer::draw(const DrawList& frame) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  toPixels_ = letterbox(frame.visible(), Size(width, height));

  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  for (const DrawList::Batch& batch : frame.batches()) draw(frame, batch);
}

void Renderer::draw(const DrawList& frame, const DrawList::Batch& batch) {
  const SDL_Rect clip = toPixels(batch.clip);
  if (SDL_RectEmpty(&clip) == SDL_TRUE) return;
  const auto quads = std::span(frame.quads()).subspan(batch.first, batch.count);

  SDL_Texture* texture = nullptr;
  if (batch.picture != nullptr) {
    const Uploaded& picture = uploaded(*batch.picture);
    texture = picture.texture.get();
    if (texture == nullptr) return;
    // Backdrops are most of a frame's pixels, and copying them is much cheaper than blending them.
    const bool covers = picture.opaque && !batch.additive &&
                        std::ranges::all_of(quads, [](const auto& quad) { return quad.opacity == 255; });
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : blendMode(batch.additive));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(batch.additive));
  }

  vertices_.clear();
  indices_.clear();
  for (const DrawList::Quad& quad : quads) addVertices(quad);
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Renderer::addVertices(const DrawList::Quad& quad) {
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(vertices_.size()) + corner);
  const SDL_Color straight{quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity};
  const SDL_Color color = premultiplied_ ? premultiplied(straight) : straight;
  const auto inPicture = DrawList::corners({.d = -1, .ty = 1}, quad.part);
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    vertices_.push_back({toPixels(quad.corners[i]), color, {inPicture[i].x, inPicture[i].y}});
  }
}

void Renderer::finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Surface Renderer::readPixels() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  if (!rgb ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, rgb->format->format, rgb->pixels, rgb->pitch) != 0) {
    throw Error("cannot read the frame");
  }
  return rgb;
}

}  // namespace daycare::sdl
