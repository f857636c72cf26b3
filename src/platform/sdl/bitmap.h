#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/silhouette.h"

namespace daycare::sdl {

// How colour and alpha are kept. Filtering straight alpha darkens the edges of a picture, but SDL's software
// renderer knows nothing else.
enum class Alpha { kStraight, kPremultiplied };

SDL_Color premultiplied(SDL_Color color);

inline constexpr SDL_Rect kWholePicture{0, 0, 1 << 14, 1 << 14};

SDL_Rect intersection(const SDL_Rect& one, const SDL_Rect& other);

// A decoded picture, in pixels from its top-left corner. Making one touches nothing shared, so any thread
// may.
//
// It is kept in bands, each of which becomes a texture, or in the sharp set a share of one. Small blocks fit
// into the memory that others have left, and a band that is clear or of one colour, like those of a dimmer,
// needs next to none.
struct Bitmap {
  static constexpr int kPixelsToABand = 1 << 16;

  struct Band {
    SDL_Rect shown;                 // its share of the picture
    SDL_Rect held;                  // and a row of each neighbour, for the filter to blend with
    std::vector<SDL_Color> pixels;  // those of `held`, or just one if they are all alike
    bool opaque;
    SDL_Rect inked;  // the part of `held` that is not clear, with a clear rim for the filter to fade into
  };

  // Takes each band as soon as it is cut, in place of the bitmap: the bitmap is then left without bands, and
  // if it turns out that the picture cannot be read, those handed over are of no use.
  using BandSink = std::function<void(Band)>;

  // Nothing if it cannot be read. What lies outside the wanted part is left out.
  static std::optional<Bitmap> ofFile(const std::string& path, Alpha alpha, const SDL_Rect& wanted,
                                      const BandSink& sink = {});
  // The picture above laid over the one below, as one. Nothing unless both can be read and are of one size.
  static std::optional<Bitmap> layered(const std::string& below, const std::string& above, Alpha alpha,
                                       const SDL_Rect& wanted, const BandSink& sink = {});
  // With each square of so many pixels a side averaged into one.
  static std::optional<Bitmap> miniature(const std::string& path, Alpha alpha, int side);
  static std::optional<Bitmap> ofSurface(const Surface& surface, Alpha alpha, const SDL_Rect& wanted);

  int width;
  int height;
  Silhouette silhouette{width, height};
  bool opaque = true;
  std::vector<Band> bands;  // without the clear ones
};

}  // namespace daycare::sdl
