#pragma once

#include <cstddef>
#include <future>
#include <list>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/sdl/atlas.h"
#include "platform/sdl/bitmap.h"
#include "platform/sdl/typesetter.h"

namespace daycare::sdl {

inline Rect toRect(const SDL_Rect& rect) { return {{rect.x, rect.y}, {rect.w, rect.h}}; }

// Gives pictures their textures when they come into sight. Beyond its budget it takes them back from those
// that have been out of sight longest. It must outlive every picture that it has loaded.
class Textures {
 public:
  // Boxes are in the picture's pixels, from its top-left corner.
  struct Piece {
    Handle<SDL_Texture, SDL_DestroyTexture> owned;  // unless it lies in the atlas
    SDL_Texture* texture;                           // none if it is all of one colour
    SDL_Color color;                                // that colour, or else white
    Rect shown;                                     // what is drawn with this texture
    Rect held;                                      // what the texture stretches over
    bool opaque;
  };

  struct Need {
    const Picture* picture;
    SDL_Rect part;
  };

  struct Loaded {
    SDL_Rect part;  // that was needed; the rest is left out
    Size size;
    bool opaque = false;
    Silhouette silhouette;
    std::vector<Piece> pieces;  // none if the picture is clear or cannot be decoded
    std::size_t bytes = 0;
    std::optional<Atlas::Cell> cell;  // of a small picture

    bool holds(const SDL_Rect& needed) const;
  };

  Textures(SDL_Renderer& renderer, Alpha alpha, Typesetter& typesetter, Trace& trace,
           std::size_t budgetBytes);

  // In bytes of real textures; what is over it is let go at the next load.
  void setBudget(std::size_t bytes) { budget_ = bytes; }
  // Makes the pictures of one frame ready to draw, and answers how many it had to load, whether decoded now
  // or early. In a frame that loads none, once textures worth the whole budget have been let go, as when the
  // scene has changed, it hands the memory that they leave free back to the system: by then what came after
  // them has taken what it could of it.
  std::size_t load(std::span<const Need> frame);
  // Starts decoding, on a thread of its own, each picture that the next frames are expected to need and
  // that is not loaded, so that when it is needed it only has to be uploaded. What the frame after this one
  // no longer expects or needs is let go.
  void expect(std::span<const Picture* const> pictures);
  // How many of the pictures loaded so far had been decoded early.
  std::size_t decodedEarly() const { return decodedEarly_; }
  // Nothing if the picture is not loaded.
  static const Loaded* of(const Picture& picture);

 private:
  class Entry;
  // A picture being decoded before it is needed: whole, as it cannot be known which part will be.
  struct Early {
    std::string path;
    std::string overPath;
    std::future<std::optional<Bitmap>> bitmap;
    long expectedIn;

    bool decodes(const Picture& picture) const {
      return picture.path == path && picture.overPath == overPath;
    }
  };

  class Delivery;

  std::vector<Early>::iterator earlyOf(const Picture& picture);
  void makeRoom(std::size_t wantedBytes);
  void loadSideBySide(const std::vector<Need>& needs);
  std::optional<Bitmap> decode(const Need& need, const Bitmap::BandSink& sink);
  static bool stacksOn(const std::vector<Bitmap::Band>& stack, const Bitmap::Band& band, int density);
  void upload(std::vector<Bitmap::Band> stack, bool alone, Loaded& loaded);
  std::optional<Piece> intoAtlas(const SDL_Color* corner, int stride, const SDL_Rect& shown,
                                 const SDL_Rect& held, bool opaque, Loaded& loaded);
  bool letGoOfOneInTheAtlas();
  void report(const Picture& picture);

  SDL_Renderer& renderer_;
  Alpha alpha_;
  Typesetter& typesetter_;
  std::mutex oneTypesetter_;
  Trace& trace_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t letGo_ = 0;  // in bytes of textures, since memory was last handed back
  std::optional<Atlas> atlas_;
  long frame_ = 0;
  std::vector<Early> early_;
  std::vector<std::future<std::optional<Bitmap>>> leaving_;
  std::size_t decodedEarly_ = 0;
  std::list<const Picture*> byLastSight_;  // the latest last
  std::set<std::string> roaming_;          // seen to move since they were loaded, and so loaded whole
  std::set<std::string> reported_;
};

}  // namespace daycare::sdl
