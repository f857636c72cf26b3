/*
 * Looks for places where one touch would mean two things, by comparing what the gestures would
 * offer at sample points with what is drawn there. One check lays the grid over the panel's
 * buttons, the other over the clear margins of touchable pictures. Both only ask and send no
 * touch, and both do nothing while touches are not taken or a gesture is under way. The second
 * needs to know where pictures have ink, which is read from their files once and kept.
 */
#include "support/one_touch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kit/figure/figure_scene.h"
#include "platform/sdl/png_rows.h"

namespace daycare {
namespace {

// Fainter than this is a shadow's edge or the rim that the filter fades into.
constexpr int kFaintestInk = 32;
// A clear margin may be this thin, or this share of the ink's size, and still be no trap.
constexpr double kSliver = 12;
constexpr double kSliverShare = 0.15;
// Fainter than this, a whole picture is not seen.
constexpr int kFaintestSprite = 32;
// Squared, this gives 36 points for each box.
constexpr int kSamplesPerSide = 6;

struct PanelButton {
  const char* file;
  const char* name;
};

constexpr std::array<PanelButton, 5> kPanelButtons{{{"SettingItem1.png", "the gear"},
                                                    {"SettingItem2.png", "the home button"},
                                                    {"More_AppBtn.png", "the gift button"},
                                                    {"More_AppBtn_1.png", "the picker button"},
                                                    {"SettingItem5.png", "the next button"}}};

// Of the picture's pixels, rows counted from the top, and in cells of a few pixels whether there is any.
struct Ink {
  // Coarse cells keep the map small; in exchange, a clear pixel that shares a cell with ink counts
  // as inked if it lies within the bounds.
  static constexpr int kCell = 4;

  int left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  int columns = 0;
  std::vector<bool> cells;

  bool at(double x, double row) const {
    // Also keeps the index below in range. A picture without ink has all bounds at 0, so every
    // point fails here.
    if (x < left || x >= right || row < top || row >= bottom) return false;
    return cells[static_cast<std::size_t>(row / kCell) * columns + static_cast<std::size_t>(x / kCell)];
  }
};

Ink readInk(const std::string& path) {
  sdl::PngRows file(path);
  Ink ink;
  // A picture that cannot be opened counts as having no ink.
  if (!file.open()) return ink;
  // Rounded up, so that a width of 10 gets 3 cells and the last pixels have one too.
  ink.columns = (file.width() + Ink::kCell - 1) / Ink::kCell;
  ink.cells.resize(static_cast<std::size_t>(ink.columns) * ((file.height() + Ink::kCell - 1) / Ink::kCell));
  std::vector<SDL_Color> row(file.width());
  for (int y = 0; y < file.height() && file.read(row); ++y) {
    for (int x = 0; x < file.width(); ++x) {
      if (row[x].a < kFaintestInk) continue;
      // Rows come from the top, so the first inked pixel fixes the top for good; the other sides
      // grow from it. The columns and cells are carried over, as the assignment replaces the whole
      // struct.
      if (!ink.any) ink = {x, y, x + 1, y + 1, true, ink.columns, std::move(ink.cells)};
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = y + 1;
      ink.cells[static_cast<std::size_t>(y / Ink::kCell) * ink.columns + x / Ink::kCell] = true;
    }
  }
  return ink;
}

const Ink& inkOf(const std::string& file) {
  // Kept until the program ends. Entries of a map stay where they are when others are added, so
  // the references handed out remain good.
  static std::map<std::string, Ink> known;
  const auto found = known.find(file);
  if (found != known.end()) return found->second;
  return known.emplace(file, readInk(director().assetPath(file))).first->second;
}

// Whether the sprite's picture has ink at a point of the design area.
bool inkedAt(const Sprite& sprite, Point at) {
  // Local heights count from the bottom and picture rows from the top, hence the flip below. The
  // local units are taken as pixels of the picture.
  const Point local = sprite.toLocal(at + layerOffset());
  return inkOf(sprite.file()).at(local.x, sprite.size().height - local.y);
}

std::string nameOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite != nullptr && !sprite->file().empty())
    return sprite->file();
  // A node without a picture is named after the first of its direct children that has one.
  for (const auto& child : node.children()) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && !sprite->file().empty())
      return "the holder of " + sprite->file();
  }
  return "something unseen";
}

void note(const Child& child, Findings& findings, const std::string& what, const std::string& run) {
  // An existing entry is left as it is, so the first run and step stay.
  findings.emplace(child.scene() + ": " + what, run + ", \"" + child.currentStep() + "\"");
}

bool descends(const Node& node, const Node& from) {
  // A node counts as descending from itself, which also keeps a thing from being compared with
  // itself.
  for (const Node* up = &node; up != nullptr; up = up->parent()) {
    if (up == &from) return true;
  }
  return false;
}

struct Seen {
  const Sprite* sprite;
  Rect box;  // in the design area
  Rect ink;
  std::string name;
  bool ofGirl;
};

// Parts of `box` that lie outside `core`.
std::vector<Rect> outside(const Rect& box, const Rect& core) {
  // Up to four strips that do not overlap: those at the left and right take the full height, those
  // below and above only the width between. For a box from 0 to 100 both ways and a core from 20
  // to 80, the side strips are 20 x 100 and the others 60 x 20. A core wholly to one side leaves
  // the box as a single part.
  std::vector<Rect> parts;
  const auto add = [&](float left, float bottom, float right, float top) {
    if (right > left && top > bottom) parts.push_back({{left, bottom}, {right - left, top - bottom}});
  };
  add(box.left(), box.bottom(), std::min(box.right(), core.left()), box.top());
  add(std::max(box.left(), core.right()), box.bottom(), box.right(), box.top());
  const float left = std::max(box.left(), core.left());
  const float right = std::min(box.right(), core.right());
  add(left, box.bottom(), right, std::min(box.top(), core.bottom()));
  add(left, std::max(box.bottom(), core.top()), right, box.top());
  return parts;
}

std::string size(const Rect& box) {
  return " (" + std::to_string(std::lround(box.size.width)) + " x " +
         std::to_string(std::lround(box.size.height)) + ")";
}

// The points of a grid over the box, away from its edges.
std::vector<Point> samples(const Rect& box) {
  std::vector<Point> points;
  for (int i = 0; i < kSamplesPerSide; ++i) {
    for (int j = 0; j < kSamplesPerSide; ++j) {
      // The middle of each grid cell: a width of 60 is sampled at 5, 15 and so on to 55.
      points.push_back(box.origin + Point{box.size.width * (i + 0.5) / kSamplesPerSide,
                                          box.size.height * (j + 0.5) / kSamplesPerSide});
    }
  }
  return points;
}

const Gesture* offerAt(ActivityScene& scene, Point at) {
  const Point world = at + layerOffset();
  // The three points are the same, as for a touch that has not moved yet.
  return scene.gestures().offerAt({world, world, world});
}

// Something that takes every touch and passes it on to what lies under the finger, like the keys of a piano.
bool takesTheWholeScreen(const Node& item) {
  const Rect screen{{}, director().visibleSize()};
  return item.worldBox().intersection(screen) == screen;
}

}  // namespace

Rect inkBox(const Sprite& sprite) {
  const Ink& ink = inkOf(sprite.file());
  if (!ink.any) return {};
  const float height = sprite.size().height;
  // In a picture 100 high, ink in rows 10 to 29 has its bottom at 30, so the local box runs from
  // 70 up to 90.
  const Rect local{{ink.left, height - ink.bottom}, {ink.right - ink.left, ink.bottom - ink.top}};
  const Rect world = sprite.worldTransform().apply(local);
  return {world.origin - layerOffset(), world.size};
}

void findTouchablesUnderPanel(const Child& child, const std::string& run, Findings& findings) {
  ActivityScene* scene = child.activity();
  if (scene == nullptr || !child.mayTouch() || scene->gestures().underWay()) return;
  for (const Driver::SpriteInfo& shown : child.drawnSprites()) {
    // Only the panel's direct children count, since the same picture file can also be used
    // elsewhere.
    if (shown.node->parent() != &scene->panel() || shown.box.empty()) continue;
    const auto* button =
        std::ranges::find_if(kPanelButtons, [&](const auto& b) { return shown.file == b.file; });
    if (button == kPanelButtons.end()) continue;
    for (const Point at : samples(shown.box)) {
      const Gesture* offer = offerAt(*scene, at);
      // An item over the whole screen lies under every button by design and would be found each
      // time.
      if (offer == nullptr || takesTheWholeScreen(offer->item)) continue;
      const Rect item{offer->item.worldBox().origin - layerOffset(), offer->item.worldBox().size};
      // The size goes with the run and not into the key, so several hits on one item, or an
      // overlap that changes as things move, remain one finding.
      note(child, findings, nameOf(offer->item) + " under " + button->name,
           run + size(item.intersection(shown.box)));
    }
  }
}

void findMarginsOverOthers(const Child& child, const std::string& run, Findings& findings) {
  ActivityScene* scene = child.activity();
  if (scene == nullptr || !child.mayTouch() || scene->gestures().underWay()) return;
  const std::vector<const Node*> offered = scene->gestures().offeredItems();
  const Node* girl = nullptr;
  if (auto* figures = dynamic_cast<FigureScene*>(scene)) girl = &figures->girl().body();

  std::vector<Seen> touchable;
  std::vector<Seen> others;  // touchable things and the girl's parts
  for (const Driver::SpriteInfo& shown : child.drawnSprites()) {
    const bool offer =
        std::ranges::find(offered, shown.node) != offered.end() && !takesTheWholeScreen(*shown.node);
    const bool ofGirl = girl != nullptr && descends(*shown.node, *girl);
    if (!offer && !ofGirl) continue;
    const Seen seen{shown.node, shown.box, inkBox(*shown.node),
                    ofGirl ? "the girl's " + shown.file : shown.file, ofGirl};
    if (seen.ink.empty()) continue;
    if (offer) touchable.push_back(seen);
    // An offered thing is on both lists, as it can cover others and be covered; a part of the girl
    // that is not offered can only be covered.
    others.push_back(seen);
  }
  const std::vector<Driver::SpriteInfo> drawn = child.drawnSprites();
  // What she sees at a point: the frontmost picture with ink there.
  const auto seenAt = [&](Point at) -> const Sprite* {
    // Drawn back to front, so the search runs from the end.
    for (auto shown = drawn.rbegin(); shown != drawn.rend(); ++shown) {
      if (shown->opacity >= kFaintestSprite && shown->box.contains(at) && inkedAt(*shown->node, at))
        return shown->node;
    }
    return nullptr;
  };
  for (const Seen& item : touchable) {
    // The larger limit counts: ink 200 wide allows a margin of 30, ink 50 wide allows 12 and not
    // 7.5.
    const double sliverX = std::max(kSliver, kSliverShare * item.ink.size.width);
    const double sliverY = std::max(kSliver, kSliverShare * item.ink.size.height);
    for (const Seen& other : others) {
      // Parts of the girl are not held against each other, nor is a thing against what hangs on it
      // or what it hangs on.
      if ((item.ofGirl && other.ofGirl) || descends(*other.sprite, *item.sprite) ||
          descends(*item.sprite, *other.sprite))
        continue;
      // The stretch where the other's ink reaches into the item's touch box, less the box around
      // the item's own ink.
      for (const Rect& margin : outside(other.ink.intersection(item.box), item.ink)) {
        if (margin.size.width <= sliverX || margin.size.height <= sliverY) continue;
        // A point where she sees the other thing and none of the item, and yet the touch goes to the item.
        const auto trap = [&](Point at) {
          const Gesture* offer = offerAt(*scene, at);
          return offer != nullptr && &offer->item == item.sprite && seenAt(at) == other.sprite;
        };
        // The boxes alone prove nothing, as ink may be missing or a third thing may lie in front;
        // one sample that is a trap is enough.
        if (std::ranges::any_of(samples(margin), trap)) {
          note(child, findings, item.name + "'s clear margin over " + other.name, run + size(margin));
        }
      }
    }
  }
}

}  // namespace daycare
