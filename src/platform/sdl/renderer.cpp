#include "platform/sdl/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>
#include <span>

namespace daycare::sdl {
namespace {

constexpr std::size_t kTextureBytes = 16U << 20U;
// A picture of fewer pixels on the screen is drawn whole: each edge that cutting it adds costs a software
// renderer about as much as the pixels it would spare.
constexpr float kPixelsWorthCutting = 128 * 128;

SDL_BlendMode premultipliedOver() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_Renderer* startDrawing(SDL_Window* window, Renderer::Sync sync) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = sync == Renderer::Sync::kToDisplay ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer == nullptr) throw Error("cannot start drawing");
  return renderer;
}

Alpha bestAlpha(SDL_Renderer* renderer) {
  const bool able = SDL_SetRenderDrawBlendMode(renderer, premultipliedOver()) == 0;
  return able ? Alpha::kPremultiplied : Alpha::kStraight;
}

// A quad's part of its picture, in pixels from the top-left corner.
Rect partInPixels(const DrawList::Quad& quad, Size picture) {
  return Transform{.a = picture.width, .d = -picture.height, .ty = picture.height}.apply(quad.part);
}

// Where a pixel of that part lies in the world.
Transform placing(const DrawList::Quad& quad, const Rect& part) {
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  const Point across = (topRight - topLeft) * (1.0 / part.size.width);
  const Point down = (bottomLeft - topLeft) * (1.0 / part.size.height);
  const Point origin = topLeft - across * part.left() - down * part.bottom();
  return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

// Maps the box onto a texture's coordinates.
Transform toUnitSquare(const Rect& box) {
  const auto [width, height] = box.size;
  return {.a = 1 / width, .d = 1 / height, .tx = -box.left() / width, .ty = -box.bottom() / height};
}

bool isUpright(const Transform& t) { return t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0; }

Transform inverseOfUpright(const Transform& upright) {
  return {
      .a = 1 / upright.a, .d = 1 / upright.d, .tx = -upright.tx / upright.a, .ty = -upright.ty / upright.d};
}

SDL_Color tinted(SDL_Color color, SDL_Color tint) {
  const auto times = [](int one, int other) { return static_cast<Uint8>((one * other + 127) / 255); };
  return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

// Backdrops are made for screens of every shape, so nearly half of one is never seen on this screen.
SDL_Rect neededPart(const DrawList& frame, const DrawList::Batch& batch) {
  constexpr int kRim = 2;  // for the filter
  const Size units = batch.picture->size;
  const DrawList::Quad& quad = frame.quads()[batch.first];
  const Rect part = partInPixels(quad, batch.picture->pixels());
  const bool large = units.width >= frame.visible().width && units.height >= frame.visible().height;
  if (!large || batch.count > 1 || part.empty()) return kWholePicture;
  const Transform toWorld = placing(quad, part);
  if (!isUpright(toWorld)) return kWholePicture;
  const Rect seen = inverseOfUpright(toWorld).apply(Rect{{}, frame.visible()}).intersection(part);
  if (seen.empty()) return kWholePicture;
  const auto whole = [](float edge) { return static_cast<int>(edge); };
  return intersection(kWholePicture,
                      {whole(seen.left()) - kRim, whole(seen.bottom()) - kRim,
                       whole(seen.size.width) + 2 * kRim + 2, whole(seen.size.height) + 2 * kRim + 2});
}

// A turned picture cannot hide what lies behind it tile by tile, but what is clear in it can still be left
// out. Each band is cut into strips of rows of one height, so that none is cut in two by the band's edge, and
// each strip into spans of inked columns. Every edge costs a software renderer nearly as much as the pixels
// it spares, so spans that are close are drawn as one.
struct InkedStrip {
  const Textures::Piece* piece;                // that it lies in
  float from;                                  // its first row, in pixels from the top
  float to;                                    // and the end of its last
  std::vector<std::pair<float, float>> spans;  // from left to right
};

void addInkedStrips(const Silhouette& silhouette, const Rect& part, const Textures::Piece& piece,
                    std::vector<InkedStrip>& strips) {
  constexpr float kStripRows = 32;
  constexpr int kColumnsWorthLeaving = 2;
  const Rect rows = part.intersection(piece.shown);
  if (rows.empty()) return;
  const int count = std::max(1, static_cast<int>(std::lround(rows.size.height / kStripRows)));
  const auto edge = [&](int row) {
    return row == count ? rows.top() : rows.bottom() + rows.size.height * static_cast<float>(row) / count;
  };
  const auto cell = static_cast<float>(silhouette.cellWidth());
  const auto onwardFrom = [](int column) { return column < kMostColumns ? ~Columns{0} << column : 0; };
  const auto lastOfRun = [](Columns columns, int first) {
    return first + std::countr_one(columns >> first) - 1;
  };
  for (int row = 0; row < count; ++row) {
    InkedStrip strip{&piece, edge(row), edge(row + 1), {}};
    Columns inked = silhouette.rowsBetween(strip.from, strip.to).inked &
                    silhouette.columnsBetween(rows.left(), rows.right());
    while (inked != 0) {
      const int first = std::countr_zero(inked);
      int last = lastOfRun(inked, first);
      for (Columns rest = inked & onwardFrom(last + 1);
           rest != 0 && std::countr_zero(rest) - last - 1 < kColumnsWorthLeaving;
           rest = inked & onwardFrom(last + 1))
        last = lastOfRun(inked, std::countr_zero(rest));
      // With a pixel more on each side, for the filter to fade into.
      strip.spans.emplace_back(std::max(rows.left(), cell * first - 1),
                               std::min(rows.right(), cell * (last + 1) + 1));
      inked &= onwardFrom(last + 1);
    }
    if (!strip.spans.empty()) strips.push_back(std::move(strip));
  }
}

// The corners of a span along the edge that it shares with a neighbouring strip: its own ends, and those of
// the neighbour's spans that lie between them.
std::vector<float> cornersAlong(std::pair<float, float> span, const InkedStrip* neighbour) {
  std::vector<float> corners{span.first};
  if (neighbour != nullptr) {
    for (const auto& [left, right] : neighbour->spans) {
      for (const float end : {left, right}) {
        if (end > span.first && end < span.second) corners.push_back(end);
      }
    }
  }
  corners.push_back(span.second);
  return corners;
}

// A span in four-cornered shapes, a triangle being one with two corners alike, such that every corner along
// an edge that it shares is a corner of the shapes on both sides of it: where a corner of one side lay on the
// other side's edge, the two would be rounded apart, and a pixel between them drawn twice or not at all.
struct PieceOutline {
  const Textures::Piece* piece;
  std::array<Point, 4> corners;  // in pixels of the picture
};

void addOutlines(const InkedStrip& strip, std::pair<float, float> span, const InkedStrip* above,
                 const InkedStrip* below, std::vector<PieceOutline>& outlines) {
  const std::vector<float> top = cornersAlong(span, above);
  const std::vector<float> bottom = cornersAlong(span, below);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i + 1 < top.size() || j + 1 < bottom.size()) {
    const bool alongTop = i + 1 < top.size() && (j + 1 == bottom.size() || top[i + 1] <= bottom[j + 1]);
    const bool alongBottom = j + 1 < bottom.size() && (i + 1 == top.size() || bottom[j + 1] <= top[i + 1]);
    const std::size_t nextI = alongTop ? i + 1 : i;
    const std::size_t nextJ = alongBottom ? j + 1 : j;
    outlines.push_back({strip.piece,
                        {Point{top[i], strip.from}, Point{top[nextI], strip.from},
                         Point{bottom[nextJ], strip.to}, Point{bottom[j], strip.to}}});
    i = nextI;
    j = nextJ;
  }
}

std::vector<PieceOutline> inkedOutlines(const Textures::Loaded& picture, const Rect& part) {
  std::vector<InkedStrip> strips;
  for (const Textures::Piece& piece : picture.pieces) addInkedStrips(picture.silhouette, part, piece, strips);
  std::ranges::sort(strips, std::less(), &InkedStrip::from);
  std::vector<PieceOutline> outlines;
  for (std::size_t k = 0; k < strips.size(); ++k) {
    const InkedStrip* above = k > 0 && strips[k - 1].to == strips[k].from ? &strips[k - 1] : nullptr;
    const InkedStrip* below =
        k + 1 < strips.size() && strips[k + 1].from == strips[k].to ? &strips[k + 1] : nullptr;
    for (const auto& span : strips[k].spans) addOutlines(strips[k], span, above, below, outlines);
  }
  return outlines;
}

bool hidesAllBehindIt(const DrawList& frame, const DrawList::Batch& batch) {
  const Rect screen{{}, frame.visible()};
  const Textures::Loaded* picture = batch.picture != nullptr ? Textures::of(*batch.picture) : nullptr;
  const DrawList::Quad& quad = frame.quads()[batch.first];
  if (picture == nullptr || !picture->opaque || quad.opacity != 255 || batch.additive ||
      batch.clip != screen || !picture->holds(neededPart(frame, batch)))
    return false;
  const Rect part = partInPixels(quad, picture->size);
  const auto covered = [&](Point corner) { return part.contains(placing(quad, part).undo(corner)); };
  return !part.empty() && std::ranges::all_of(DrawList::corners({}, screen), covered);
}

// A popup that fills the screen spares the scene behind it from being drawn, and from being kept in memory.
std::span<const DrawList::Batch> uncovered(const DrawList& frame) {
  const std::span batches(frame.batches());
  for (std::size_t i = batches.size(); i-- > 0;) {
    if (hidesAllBehindIt(frame, batches[i])) return batches.subspan(i);
  }
  return batches;
}

}  // namespace

Transform letterbox(Size content, Size frame) {
  const float scale = std::min(frame.width / content.width, frame.height / content.height);
  const Rect area = Rect::around(frame.centre(), {content.width * scale, content.height * scale});
  return {.a = scale, .d = -scale, .tx = area.left(), .ty = area.top()};
}

Renderer::Renderer(SDL_Window* window, Sync sync, Trace& trace)
    : renderer_(startDrawing(window, sync)),
      alpha_(bestAlpha(renderer_.get())),
      textures_(*renderer_, alpha_, typesetter_, trace, kTextureBytes) {}

SDL_BlendMode Renderer::blendMode(bool additive) const {
  if (alpha_ == Alpha::kStraight) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  return premultipliedOver();
}

SDL_Color Renderer::colorOf(const DrawList::Quad& quad, bool additive) const {
  const SDL_Color straight{quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity};
  if (alpha_ == Alpha::kStraight) return straight;
  SDL_Color color = premultiplied(straight);
  if (additive) color.a = SDL_ALPHA_TRANSPARENT;  // light that hides nothing, without a blend mode of its own
  return color;
}

void Renderer::warmUp() {
  constexpr int kSide = 3;
  const Handle<SDL_Texture, SDL_DestroyTexture> texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
  const SDL_Rect speck{0, 0, kSide, kSide};
  for (const Brush& brush :
       {Brush{texture.get(), SDL_BLENDMODE_NONE, speck}, Brush{texture.get(), blendMode(false), speck},
        Brush{nullptr, blendMode(false), speck}})
    add(brush, {}, DrawList::corners({}, toRect(speck)), {});
  strokes_.drawWith(*renderer_);
  strokes_.forget();
  SDL_RenderFlush(renderer_.get());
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
  load(frame);
  paint(frame);
}

std::size_t Renderer::load(const DrawList& frame) {
  // The sharp set has four times the pixels of the plain one, and so it gets four times the room.
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const int density = densityFor(letterbox(frame.visible(), Size(width, height)).a);
  textures_.setBudget(kTextureBytes * density * density);

  std::vector<Textures::Need> needs;
  for (const DrawList::Batch& batch : uncovered(frame)) {
    if (batch.picture != nullptr) needs.push_back({batch.picture, neededPart(frame, batch)});
  }
  const std::size_t decoded = textures_.load(needs);
  textures_.expect(frame.expected());
  return decoded;
}

void Renderer::paint(const DrawList& frame) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  plan(frame);
  strokes_.drawWith(*renderer_);
}

Strokes::Tally Renderer::tally(const DrawList& frame) {
  plan(frame);
  return strokes_.tally();
}

void Renderer::plan(const DrawList& frame) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  toPixels_ = letterbox(frame.visible(), Size(width, height));
  strokes_.forget();
  cover_.start(width, height);
  patches_.clear();
  for (const DrawList::Batch& batch : uncovered(frame) | std::views::reverse) {
    for (const auto& quad : std::span(frame.quads()).subspan(batch.first, batch.count) | std::views::reverse)
      findPatches(batch, quad);
  }
  for (const Patch& patch : patches_ | std::views::reverse) paint(patch);
}

void Renderer::findPatches(const DrawList::Batch& batch, const DrawList::Quad& quad) {
  const SDL_Rect clip = toPixels(batch.clip);
  if (SDL_RectEmpty(&clip) == SDL_TRUE) return;
  if (batch.picture == nullptr) return patches_.push_back({&batch, &quad, clip});
  if (!batch.picture->texture) return;

  const Textures::Loaded& picture = *Textures::of(*batch.picture);
  const Rect part = partInPixels(quad, picture.size);
  if (part.empty()) return;
  const Transform toScreen = toPixels_ * placing(quad, part);
  const Rect box = toScreen.apply(part).intersection(toRect(clip));
  if (box.size.width * box.size.height < kPixelsWorthCutting)
    return patches_.push_back({&batch, &quad, clip, part});
  if (!isUpright(toScreen)) {
    // Band by band, so that the shapes of each, which lie side by side, make one call.
    for (const auto& [piece, corners] : inkedOutlines(picture, part))
      patches_.push_back({&batch, &quad, clip, {}, piece, corners});
    return;
  }

  const Transform toPicture = inverseOfUpright(toScreen);
  const bool hides = quad.opacity == 255 && !batch.additive;
  for (const Rect& seen : cover_.putBehind({picture.silhouette, box, toPicture, hides}))
    patches_.push_back({&batch, &quad, clip, toPicture.apply(seen).intersection(part)});
}

void Renderer::paint(const Patch& patch) {
  const DrawList::Batch& batch = *patch.batch;
  const DrawList::Quad& quad = *patch.quad;
  const SDL_Color color = colorOf(quad, batch.additive);
  const SDL_BlendMode blend = blendMode(batch.additive);
  if (batch.picture == nullptr) return add({nullptr, blend, patch.clip}, color, quad.corners, {});

  const Textures::Loaded& picture = *Textures::of(*batch.picture);
  const Transform toWorld = placing(quad, partInPixels(quad, picture.size));
  const auto paintWith = [&](const Textures::Piece& piece, const Corners& shape) {
    const auto through = [&](const Transform& transform) {
      Corners corners;
      std::ranges::transform(shape, corners.begin(), [&](Point point) { return transform.apply(point); });
      return corners;
    };
    // Backdrops are most of a frame's pixels, and copying them is much cheaper than blending them.
    const bool covers = piece.texture && piece.opaque && !batch.additive && quad.opacity == 255;
    add({piece.texture, covers ? SDL_BLENDMODE_NONE : blend, patch.clip}, tinted(piece.color, color),
        through(toWorld), through(toUnitSquare(piece.held)));
  };
  if (patch.piece != nullptr) return paintWith(*patch.piece, patch.outline);
  for (const Textures::Piece& piece : picture.pieces) {
    const Rect shown = piece.shown.intersection(patch.area);
    if (!shown.empty()) paintWith(piece, DrawList::corners({}, shown));
  }
}

void Renderer::add(const Brush& brush, SDL_Color color, const Corners& inWorld, const Corners& inTexture) {
  Strokes::Shape shape;
  // SDL refuses a whole call for one coordinate that rounding has pushed over the edge.
  const auto within = [](float share) { return std::clamp(share, 0.0F, 1.0F); };
  for (std::size_t i = 0; i < inWorld.size(); ++i) {
    shape[i] = {toPixels(inWorld[i]), color, {within(inTexture[i].x), within(inTexture[i].y)}};
  }
  strokes_.add(brush, shape);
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
