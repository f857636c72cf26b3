#include "platform/sdl/atlas.h"

#include <algorithm>

namespace daycare::sdl {
namespace {

constexpr int kShareOfASide = 4;  // the largest picture that it takes
constexpr int kShelfStep = 8;     // shelves are of so few heights, so that cells of like sizes share them

int area(const SDL_Rect& rect) { return rect.w * rect.h; }

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, int side) : renderer_(renderer), side_(side) {}

bool Atlas::takes(int width, int height) const {
  const int most = side_ / kShareOfASide;
  return width + 2 * kGutter <= most && height + 2 * kGutter <= most;
}

std::optional<Atlas::Cell> Atlas::put(const SDL_Color* pixels, int stride, int width, int height) {
  if (!takes(width, height)) return std::nullopt;
  if (!texture_) {
    texture_.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side_, side_));
    if (!texture_) return std::nullopt;
  }
  const std::optional<SDL_Rect> whole = room(width, height);
  if (!whole) return std::nullopt;

  const int framedWidth = width + 2 * kGutter;
  const int framedHeight = height + 2 * kGutter;
  std::vector<SDL_Color> framed(static_cast<std::size_t>(framedWidth) * framedHeight);
  for (int y = -1; y <= height; ++y) {
    const SDL_Color* row = pixels + std::clamp(y, 0, height - 1) * stride;
    for (int x = -1; x <= width; ++x)
      framed[(y + kGutter) * framedWidth + x + kGutter] = row[std::clamp(x, 0, width - 1)];
  }
  const SDL_Rect written{whole->x, whole->y, framedWidth, framedHeight};
  SDL_UpdateTexture(texture_.get(), &written, framed.data(),
                    framedWidth * static_cast<int>(sizeof(SDL_Color)));
  ++held_;
  return Cell{texture_.get(), *whole, {whole->x + kGutter, whole->y + kGutter, width, height}};
}

void Atlas::free(const Cell& cell) {
  freed_.push_back(cell.whole);
  if (--held_ > 0) return;
  texture_.reset();
  shelves_.clear();
  freed_.clear();
}

// A cell that another picture has left, the smallest that will do, or else one at the end of a shelf.
std::optional<SDL_Rect> Atlas::room(int width, int height) {
  const int cellWidth = width + 2 * kGutter;
  const int cellHeight = height + 2 * kGutter;
  const auto fits = [&](const SDL_Rect& cell) { return cell.w >= cellWidth && cell.h >= cellHeight; };
  auto best = freed_.end();
  for (auto cell = freed_.begin(); cell != freed_.end(); ++cell) {
    if (fits(*cell) && (best == freed_.end() || area(*cell) < area(*best))) best = cell;
  }
  if (best != freed_.end()) {
    const SDL_Rect cell = *best;
    freed_.erase(best);
    return cell;
  }

  const int shelfHeight = (cellHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& one) { return one.height == shelfHeight && one.used + cellWidth <= side_; });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > side_) return std::nullopt;
    shelf = shelves_.insert(shelves_.end(), {top, shelfHeight, 0});
  }
  const SDL_Rect cell{shelf->used, shelf->top, cellWidth, shelf->height};
  shelf->used += cellWidth;
  return cell;
}

}  // namespace daycare::sdl
