#include "platform/sdl/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "platform/desktop/heap.h"

namespace daycare::sdl {
namespace {

using namespace std::chrono_literals;

constexpr SDL_Color kUntinted{255, 255, 255, 255};
constexpr int kBytesPerPixel = sizeof(SDL_Color);
constexpr std::size_t kMostOtherThreads = 5;
constexpr std::size_t kBytesWorthAThread = 512U << 10U;
// Pictures decoded before they are needed wait as bitmaps, and so they are few.
constexpr std::size_t kMostEarly = 4;

// A picture of a file, as it is or with another laid over it, can be decoded early.
bool isOfFiles(const Picture& picture) { return !picture.text && picture.coarseness == 1; }

// The file, or the file with the other laid over it.
std::optional<Bitmap> decodeFiles(const std::string& path, const std::string& overPath, Alpha alpha,
                                  const SDL_Rect& wanted, const Bitmap::BandSink& sink) {
  if (overPath.empty()) return Bitmap::ofFile(path, alpha, wanted, sink);
  return Bitmap::layered(path, overPath, alpha, wanted, sink);
}

std::size_t bytesOf(const Textures::Need& need) {
  const Size kept = toRect(need.part).intersection({{}, need.picture->pixels()}).size;
  const int coarseness = need.picture->coarseness;
  return static_cast<std::size_t>(kept.width * kept.height) * kBytesPerPixel / (coarseness * coarseness);
}

// Painted at the picture's density and drawn at its measured size, so that it keeps its place on every
// screen.
Text atDensity(Text text, int density) {
  TextStyle& style = text.style;
  style.size *= density;
  style.outline *= density;
  style.shadowBlur *= density;
  if (style.shadow) style.shadow = *style.shadow * density;
  return text;
}

std::size_t bytesOfAll(const std::vector<Textures::Need>& needs) {
  std::size_t sum = 0;
  for (const Textures::Need& need : needs) sum += bytesOf(need);
  return sum;
}

// A side that is a power of two would be one more way of drawing: see Renderer::warmUp.
int paddedSide(int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? side + 1 : side; }

// Writes so many rows into a texture of `rows` rows, from its row `top`. The padding repeats the last column,
// and the last row.
void fill(SDL_Texture& texture, const SDL_Color* pixels, int stride, int width, int height, int top,
          int rows) {
  const auto put = [&](int x, int y, int w, int h, const SDL_Color* from) {
    const SDL_Rect part{x, top + y, w, h};
    SDL_UpdateTexture(&texture, &part, from, stride * kBytesPerPixel);
  };
  const bool padsColumn = paddedSide(width) != width;
  put(0, 0, width, height, pixels);
  if (padsColumn) put(width, 0, 1, height, pixels + width - 1);
  if (top + height != rows || paddedSide(rows) == rows) return;
  const SDL_Color* last = pixels + (height - 1) * stride;
  put(0, height, width, 1, last);
  if (padsColumn) put(width, height, 1, 1, last + width - 1);
}

}  // namespace

// The picture owns it, and so it leaves the books whichever of the two lets go first.
class Textures::Entry : public Texture {
 public:
  Entry(Textures& books, const Picture& picture, Loaded loaded)
      : loaded(std::move(loaded)),
        books_(books),
        place_(books.byLastSight_.insert(books.byLastSight_.end(), &picture)),
        seenIn_(books.frame_) {
    books_.bytes_ += this->loaded.bytes;
  }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() override {
    books_.bytes_ -= loaded.bytes;
    books_.letGo_ += loaded.bytes;
    if (loaded.cell) books_.atlas_->free(*loaded.cell);
    // What moved in one scene may stand still in the next.
    books_.roaming_.erase((*place_)->name);
    books_.byLastSight_.erase(place_);
  }

  static Entry& of(const Picture& picture) { return static_cast<Entry&>(*picture.texture); }

  bool inSight() const { return seenIn_ == books_.frame_; }
  void see() {
    seenIn_ = books_.frame_;
    books_.byLastSight_.splice(books_.byLastSight_.end(), books_.byLastSight_, place_);
  }

  const Loaded loaded;

 private:
  Textures& books_;
  std::list<const Picture*>::iterator place_;
  long seenIn_;
};

Textures::Textures(SDL_Renderer& renderer, Alpha alpha, Typesetter& typesetter, Trace& trace,
                   std::size_t budgetBytes)
    : renderer_(renderer), alpha_(alpha), typesetter_(typesetter), trace_(trace), budget_(budgetBytes) {
  IMG_Init(IMG_INIT_PNG);  // or the threads would race to do it
}

const Textures::Loaded* Textures::of(const Picture& picture) {
  return picture.texture ? &Entry::of(picture).loaded : nullptr;
}

bool Textures::Loaded::holds(const SDL_Rect& needed) const {
  const SDL_Rect shared = intersection(part, needed);
  return SDL_RectEquals(&shared, &needed) == SDL_TRUE;
}

std::size_t Textures::load(std::span<const Need> frame) {
  ++frame_;
  std::vector<Need> fresh;
  for (const auto& [picture, part] : frame) {
    if (picture->texture && !of(*picture)->holds(part)) {
      picture->texture.reset();
      roaming_.insert(picture->name);
    }
    if (picture->texture) {
      Entry::of(*picture).see();
    } else if (const auto twice = std::ranges::find(fresh, picture, &Need::picture); twice != fresh.end()) {
      twice->part = kWholePicture;
    } else {
      fresh.push_back({picture, roaming_.contains(picture->name) ? kWholePicture : part});
    }
  }
  if (fresh.empty()) {
    if (letGo_ >= budget_) {
      handBackFreedMemory();
      letGo_ = 0;
    }
    return 0;
  }

  makeRoom(bytesOfAll(fresh));
  // The largest first, so that the small ones are decoded beside it and not after it.
  std::ranges::sort(fresh, std::greater(), bytesOf);
  loadSideBySide(fresh);
  return fresh.size();
}

void Textures::expect(std::span<const Picture* const> pictures) {
  for (const Picture* picture : pictures) {
    if (picture->texture || !isOfFiles(*picture) || picture->path.empty()) continue;
    if (const auto known = earlyOf(*picture); known != early_.end()) {
      known->expectedIn = frame_;
    } else if (early_.size() < kMostEarly) {
      early_.push_back({picture->path, picture->overPath,
                        std::async(std::launch::async, decodeFiles, picture->path, picture->overPath, alpha_,
                                   kWholePicture, Bitmap::BandSink{}),
                        frame_});
    }
  }
  // One that is still being decoded is let go of once it is done, as letting go of it now would wait for it.
  for (Early& early : early_) {
    if (early.expectedIn < frame_) leaving_.push_back(std::move(early.bitmap));
  }
  std::erase_if(early_, [&](const Early& early) { return early.expectedIn < frame_; });
  std::erase_if(leaving_,
                [](const auto& bitmap) { return bitmap.wait_for(0s) == std::future_status::ready; });
}

// The picture decoded early for this one, if any. A miniature shares its file, but it is never decoded early.
std::vector<Textures::Early>::iterator Textures::earlyOf(const Picture& picture) {
  if (!isOfFiles(picture)) return early_.end();
  return std::ranges::find_if(early_, [&](const Early& early) { return early.decodes(picture); });
}

void Textures::makeRoom(std::size_t wantedBytes) {
  while (bytes_ + wantedBytes > budget_ && !byLastSight_.empty()) {
    const Picture& oldest = *byLastSight_.front();
    if (Entry::of(oldest).inSight()) break;
    oldest.texture.reset();
  }
  // A driver may hold on to the last frame's textures, destroyed or not, until the next frame has begun.
  SDL_RenderClear(&renderer_);
  SDL_RenderFlush(&renderer_);
}

// What the threads that decode hand to the one that uploads: a band as soon as it is cut, and at last the
// rest of the picture, or nothing if it could not be decoded.
class Textures::Delivery {
 public:
  struct Parcel {
    std::size_t need;
    std::optional<Bitmap::Band> band;
    std::optional<Bitmap> rest;
  };

  void send(Parcel parcel) {
    auto sent = std::make_unique<Parcel>(std::move(parcel));
    {
      const std::scoped_lock hold(mutex_);
      parcels_.push_back(std::move(sent));
    }
    arrived_.notify_one();
  }

  // Nothing if none has come and it is not to wait.
  std::unique_ptr<Parcel> take(bool waiting) {
    std::unique_lock hold(mutex_);
    if (waiting) arrived_.wait(hold, [&] { return !parcels_.empty(); });
    if (parcels_.empty()) return nullptr;
    std::unique_ptr<Parcel> parcel = std::move(parcels_.front());
    parcels_.pop_front();
    return parcel;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::unique_ptr<Parcel>> parcels_;
};

// Only this thread may upload. It does so a stack of bands at a time as they are cut, on whichever thread,
// so that a picture is never whole in memory twice over. A picture of one band waits to the end for the
// atlas.
void Textures::loadSideBySide(const std::vector<Need>& needs) {
  struct Loading {
    Loaded loaded;
    std::vector<Bitmap::Band> stacked;  // not yet uploaded; the first until it is known whether it is alone
    int bands = 0;
    bool failed = false;
  };
  std::vector<Loading> loading;
  for (const Need& need : needs) loading.push_back({Loaded{need.part}});
  // Those decoded early are only waited for, and then they are whole.
  std::vector<std::optional<std::future<std::optional<Bitmap>>>> early(needs.size());
  for (std::size_t i = 0; i < needs.size(); ++i) {
    const Picture& picture = *needs[i].picture;
    if (const auto known = earlyOf(picture); known != early_.end()) {
      early[i] = std::move(known->bitmap);
      early_.erase(known);
      ++decodedEarly_;
      loading[i].loaded.part = kWholePicture;
    }
  }

  std::size_t left = needs.size();
  std::vector<std::size_t> alone;
  const auto receive = [&](Delivery::Parcel parcel) {
    Loading& one = loading[parcel.need];
    const auto add = [&](Bitmap::Band band) {
      ++one.bands;
      if (!one.stacked.empty() && !stacksOn(one.stacked, band, needs[parcel.need].picture->density))
        upload(std::exchange(one.stacked, {}), false, one.loaded);
      one.stacked.push_back(std::move(band));
    };
    if (parcel.band) return add(std::move(*parcel.band));
    --left;
    if (!parcel.rest) {
      one = {.loaded = Loaded{kWholePicture}, .failed = true};
      return;
    }
    for (Bitmap::Band& band : parcel.rest->bands) add(std::move(band));
    one.loaded.size = Size(parcel.rest->width, parcel.rest->height);
    one.loaded.opaque = parcel.rest->opaque;
    one.loaded.silhouette = std::move(parcel.rest->silhouette);
    if (one.bands == 1) {
      alone.push_back(parcel.need);
    } else if (!one.stacked.empty()) {
      upload(std::exchange(one.stacked, {}), false, one.loaded);
    }
  };

  Delivery delivery;
  const std::thread::id uploader = std::this_thread::get_id();
  std::atomic<std::size_t> next = 0;
  const auto decodeNext = [&] {
    const std::size_t i = next++;
    if (i >= needs.size()) return false;
    if (early[i]) {
      delivery.send({i, std::nullopt, early[i]->get()});
      return true;
    }
    // This thread uploads its own bands at once, and those of the others in between.
    const auto sink = [&, i](Bitmap::Band band) {
      if (std::this_thread::get_id() != uploader) return delivery.send({i, std::move(band)});
      receive({i, std::move(band)});
      while (const std::unique_ptr<Delivery::Parcel> parcel = delivery.take(false))
        receive(std::move(*parcel));
    };
    delivery.send({i, std::nullopt, decode(needs[i], sink)});
    return true;
  };

  const std::size_t toDecode = static_cast<std::size_t>(
      std::ranges::count_if(early, [](const auto& bitmap) { return !bitmap.has_value(); }));
  std::vector<std::jthread> others(std::min(
      {kMostOtherThreads, std::max<std::size_t>(toDecode, 1) - 1, bytesOfAll(needs) / kBytesWorthAThread}));
  for (std::jthread& other : others) {
    other = std::jthread([&] {
      while (decodeNext()) {
      }
    });
  }
  while (left > 0) {
    if (const std::unique_ptr<Delivery::Parcel> parcel = delivery.take(false)) {
      receive(std::move(*parcel));
    } else if (!decodeNext()) {
      receive(*delivery.take(true));
    }
  }

  // Those of one band go to the atlas in the order asked for, so that each lands in the same cell on every
  // run, and is filtered alike.
  std::ranges::sort(alone);
  for (const std::size_t i : alone) upload(std::exchange(loading[i].stacked, {}), true, loading[i].loaded);
  for (std::size_t i = 0; i < needs.size(); ++i) {
    const Picture& picture = *needs[i].picture;
    if (loading[i].failed) report(picture);
    picture.texture = std::make_unique<Entry>(*this, picture, std::move(loading[i].loaded));
  }
}

std::optional<Bitmap> Textures::decode(const Need& need, const Bitmap::BandSink& sink) {
  const Picture& picture = *need.picture;
  if (picture.coarseness > 1) return Bitmap::miniature(picture.path, alpha_, picture.coarseness);
  if (isOfFiles(picture)) return decodeFiles(picture.path, picture.overPath, alpha_, need.part, sink);
  const std::scoped_lock turn(oneTypesetter_);
  return Bitmap::ofSurface(typesetter_.paint(atDensity(*picture.text, picture.density)), alpha_, need.part);
}

// Bands of like rows are drawn as one: each texture costs a call, and a software renderer a seam of partly
// covered tiles along its edges. A sharp picture's band is a quarter as many pixels on the screen as a plain
// one's, and so four of them stack, to as many of the screen's rows as a band of the plain set.
bool Textures::stacksOn(const std::vector<Bitmap::Band>& stack, const Bitmap::Band& band, int density) {
  const auto isOfPixels = [](const Bitmap::Band& one) { return one.pixels.size() > 1; };
  const SDL_Rect& below = band.inked;
  const SDL_Rect& above = stack.back().inked;
  const SDL_Rect& first = stack.front().inked;
  return isOfPixels(band) && isOfPixels(stack.back()) && below.x == above.x && below.w == above.w &&
         band.opaque == stack.back().opaque && below.y <= above.y + above.h &&
         below.y + below.h >= above.y + above.h &&
         (band.shown.y + band.shown.h - stack.front().shown.y) * first.w <=
             Bitmap::kPixelsToABand * density * density;
}

// A band alone may be of one colour, or go to the atlas; those of a stack share a texture.
void Textures::upload(std::vector<Bitmap::Band> stack, bool alone, Loaded& loaded) {
  SDL_Rect shown{};
  for (const Bitmap::Band& band : stack) {
    const SDL_Rect own = intersection(band.shown, band.inked);
    SDL_UnionRect(&shown, &own, &shown);
  }
  if (SDL_RectEmpty(&shown) == SDL_TRUE) return;
  const SDL_Rect& top = stack.front().inked;
  const SDL_Rect& bottom = stack.back().inked;
  const SDL_Rect held{top.x, top.y, top.w, bottom.y + bottom.h - top.y};
  const auto inkedCorner = [](const Bitmap::Band& band, const std::vector<SDL_Color>& pixels) {
    return &pixels[(band.inked.y - band.held.y) * band.held.w + band.inked.x - band.held.x];
  };

  if (stack.size() == 1) {
    const Bitmap::Band& band = stack.front();
    if (band.pixels.size() == 1) {
      loaded.pieces.push_back(
          {nullptr, nullptr, band.pixels.front(), toRect(shown), toRect(held), band.opaque});
      return;
    }
    if (alone) {
      if (std::optional<Piece> piece =
              intoAtlas(inkedCorner(band, band.pixels), band.held.w, shown, held, band.opaque, loaded)) {
        loaded.pieces.push_back(std::move(*piece));
        return;
      }
    }
  }
  const SDL_Rect padded{held.x, held.y, paddedSide(held.w), paddedSide(held.h)};
  SDL_Texture* texture =
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, padded.w, padded.h);
  if (texture == nullptr) return;
  const bool opaque = std::ranges::all_of(stack, &Bitmap::Band::opaque);
  loaded.pieces.push_back(
      {decltype(Piece::owned)(texture), texture, kUntinted, toRect(shown), toRect(padded), opaque});
  loaded.bytes += kBytesPerPixel * padded.w * padded.h;
  for (Bitmap::Band& band : stack) {
    // Let go of each band's pixels as it goes, so that the next texture can take their place.
    const std::vector<SDL_Color> pixels = std::move(band.pixels);
    fill(*texture, inkedCorner(band, pixels), band.held.w, held.w, band.inked.h, band.inked.y - held.y,
         held.h);
  }
}

// A page of the atlas takes an eighth of the budget, and so four times the pixels in the sharp set.
std::optional<Textures::Piece> Textures::intoAtlas(const SDL_Color* corner, int stride, const SDL_Rect& shown,
                                                   const SDL_Rect& held, bool opaque, Loaded& loaded) {
  constexpr std::size_t kShareOfTheBudget = 8;
  const int side = paddedSide(static_cast<int>(std::sqrt(budget_ / kBytesPerPixel / kShareOfTheBudget)));
  if (!atlas_ || (atlas_->empty() && atlas_->side() != side)) atlas_.emplace(renderer_, side);
  // A page for each scene would soon hold a few pictures each: beyond two, those out of sight make room
  // first.
  constexpr std::size_t kPagesFreely = 2;
  const auto put = [&](bool mayAddAPage) {
    return atlas_->put(corner, stride, held.w, held.h, mayAddAPage || atlas_->pages() < kPagesFreely);
  };
  std::optional<Atlas::Cell> cell = put(false);
  while (!cell && letGoOfOneInTheAtlas()) cell = put(false);
  if (!cell) cell = put(true);
  if (!cell) return std::nullopt;
  loaded.cell = cell;
  loaded.bytes += static_cast<std::size_t>(kBytesPerPixel * cell->whole.w * cell->whole.h);
  // The whole atlas, in the picture's pixels.
  const Rect atlas{{static_cast<float>(held.x - cell->pixels.x), static_cast<float>(held.y - cell->pixels.y)},
                   {static_cast<float>(atlas_->side()), static_cast<float>(atlas_->side())}};
  return Piece{nullptr, cell->texture, kUntinted, toRect(shown), atlas, opaque};
}

// The one longest out of sight, if any is.
bool Textures::letGoOfOneInTheAtlas() {
  const auto oldest = std::ranges::find_if(byLastSight_, [](const Picture* picture) {
    return of(*picture)->cell && !Entry::of(*picture).inSight();
  });
  if (oldest == byLastSight_.end()) return false;
  (*oldest)->texture.reset();
  return true;
}

void Textures::report(const Picture& picture) {
  if (!picture.text && reported_.insert(picture.name).second)
    trace_.record(Trace::Kind::kMissing, picture.name);
}

}  // namespace daycare::sdl
