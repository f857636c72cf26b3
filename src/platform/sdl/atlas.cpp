/*
 * Packs small pictures into shared textures. put() finds a cell with Page::room(), which reserves
 * it, and putInto() uploads the picture with its gutter; free() gives the cell back. A cell refers
 * to its page by index, so slots in pages_ are emptied and refilled but not removed, and a cell
 * must be freed just once.
 */
#include "platform/sdl/atlas.h"

#include <algorithm>

namespace daycare::sdl {
namespace {

constexpr int kShareOfASide = 5;  // the largest picture that it takes
constexpr int kShelfStep = 8;     // shelves are of so few heights, so that cells of like sizes share them

int area(const SDL_Rect& rect) { return rect.w * rect.h; }

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, int side) : renderer_(renderer), side_(side) {}

std::size_t Atlas::pages() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(pages_, [](const Page& page) { return page.held > 0; }));
}

bool Atlas::takes(int width, int height) const {
  // With a side of 1000 a cell may take 200, so the largest picture is 196 by 196.
  const int most = side_ / kShareOfASide;
  return width + 2 * kGutter <= most && height + 2 * kGutter <= most;
}

// The first page with room, so that the pictures of a scene keep together.
std::optional<Atlas::Cell> Atlas::put(const SDL_Color* pixels, int stride, int width, int height,
                                      bool mayAddAPage) {
  if (!takes(width, height)) return std::nullopt;
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    if (!pages_[page].texture) continue;
    if (const std::optional<SDL_Rect> whole = pages_[page].room(width, height, side_))
      return putInto(page, *whole, pixels, stride, width, height);
  }
  if (!mayAddAPage) return std::nullopt;
  // A slot whose page was let go is refilled first, and the indices in other cells stay right.
  auto unused = std::ranges::find_if(pages_, [](const Page& page) { return !page.texture; });
  if (unused == pages_.end()) unused = pages_.insert(pages_.end(), Page{});
  unused->texture.reset(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side_, side_));
  if (!unused->texture) return std::nullopt;
  // An empty page has room for whatever takes() lets through, so the optional holds a cell.
  const SDL_Rect first = *unused->room(width, height, side_);
  return putInto(static_cast<std::size_t>(unused - pages_.begin()), first, pixels, stride, width, height);
}

Atlas::Cell Atlas::putInto(std::size_t page, const SDL_Rect& whole, const SDL_Color* pixels, int stride,
                           int width, int height) {
  Page& into = pages_[page];

  const int framedWidth = width + 2 * kGutter;
  const int framedHeight = height + 2 * kGutter;
  // Zeroed, so the outer ring stays clear. The loops start at -1 and end one past the picture,
  // where clamp repeats the edge pixel.
  std::vector<SDL_Color> framed(static_cast<std::size_t>(framedWidth) * framedHeight);
  for (int y = -1; y <= height; ++y) {
    const SDL_Color* row = pixels + std::clamp(y, 0, height - 1) * stride;
    for (int x = -1; x <= width; ++x)
      framed[(y + kGutter) * framedWidth + x + kGutter] = row[std::clamp(x, 0, width - 1)];
  }
  const SDL_Rect written{whole.x, whole.y, framedWidth, framedHeight};
  SDL_UpdateTexture(into.texture.get(), &written, framed.data(),
                    framedWidth * static_cast<int>(sizeof(SDL_Color)));
  ++into.held;
  return {into.texture.get(), page, whole, {whole.x + kGutter, whole.y + kGutter, width, height}};
}

void Atlas::free(const Cell& cell) {
  Page& page = pages_[cell.page];
  page.freed.push_back(cell.whole);
  // Resetting the page drops its texture, shelves and freed cells at once, the one just added
  // included.
  if (--page.held == 0) page = Page{};
}

// A cell that another picture has left, the smallest that will do, or else one at the end of a shelf. It is
// taken once asked for.
std::optional<SDL_Rect> Atlas::Page::room(int width, int height, int side) {
  const int cellWidth = width + 2 * kGutter;
  const int cellHeight = height + 2 * kGutter;
  const auto fits = [&](const SDL_Rect& cell) { return cell.w >= cellWidth && cell.h >= cellHeight; };
  auto best = freed.end();
  for (auto cell = freed.begin(); cell != freed.end(); ++cell) {
    if (fits(*cell) && (best == freed.end() || area(*cell) < area(*best))) best = cell;
  }
  if (best != freed.end()) {
    // A freed cell is handed over whole, even to a smaller picture, and so comes back at its full
    // size.
    const SDL_Rect cell = *best;
    freed.erase(best);
    return cell;
  }

  // Rounded up to a multiple of 8: a cell 21 high goes on a shelf of 24, as does one of 24.
  const int shelfHeight = (cellHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& one) { return one.height == shelfHeight && one.used + cellWidth <= side; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > side) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, shelfHeight, 0});
  }
  // As high as the shelf, so once freed it suits any picture of that shelf height that is no
  // wider.
  const SDL_Rect cell{shelf->used, shelf->top, cellWidth, shelf->height};
  shelf->used += cellWidth;
  return cell;
}

}  // namespace daycare::sdl
