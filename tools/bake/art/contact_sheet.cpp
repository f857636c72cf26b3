/*
 * Finds pictures by pattern and puts scaled copies of them on one labelled sheet. Writing a sheet
 * goes in three passes: load reads each file and settles its scale, arrange gives each entry its
 * place and finds the size of the whole, and draw paints it. The canvas can be made only after
 * arranging, because its size comes from there.
 */
#include "bake/art/contact_sheet.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/art/canvas.h"
#include "bake/art/pictures.h"
#include "bake/job.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double kSheetWidth = 1800;
constexpr double kGap = 10;
constexpr double kLineHeight = 14;
constexpr double kFontSize = 12;

// The size is a text with the pixels of the file, while width and height are those on the sheet,
// after scaling. The place stays 0 until arrange sets it.
struct Entry {
  std::shared_ptr<cairo_surface_t> image;
  std::string name;
  std::string size;
  double scale, width, height;
  double left = 0, top = 0;
};

Entry load(const fs::path& file, double cell) {
  const std::shared_ptr<cairo_surface_t> image(cairo_image_surface_create_from_png(file.c_str()),
                                               cairo_surface_destroy);
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
    throw BakeError(file, "", "is not a PNG file");
  const int width = cairo_image_surface_get_width(image.get());
  const int height = cairo_image_surface_get_height(image.get());
  // Shrinks but never enlarges: with a cell of 420, a picture of 840 x 420 gets 0.5 and one of 100
  // x 50 keeps 1.
  const double scale = std::min(1.0, cell / std::max(width, height));
  return {image, file.stem(),   std::to_string(width) + " x " + std::to_string(height),
          scale, width * scale, height * scale};
}

// Returns the size of the whole.
std::pair<int, int> arrange(std::vector<Entry>& entries) {
  double left = kGap, top = kGap, right = 0, bottom = 0;
  for (Entry& entry : entries) {
    // Estimates the longer label at 0.58 of the font size per character, so that a long name under
    // a narrow picture does not run into the next one. Ten characters take 69.6, which with
    // rounding and gap makes 80.
    const double labelWidth = std::max(entry.name.size(), entry.size.size()) * kFontSize * 0.58;
    const double width = std::ceil(std::max(entry.width, labelWidth)) + kGap;
    // A new row starts below the lowest entry so far, whose bottom already includes two label
    // lines and a gap.
    if (left + width > kSheetWidth) left = kGap, top = bottom;
    entry.left = left;
    entry.top = top;
    left += width;
    right = std::max(right, left);
    bottom = std::max(bottom, top + std::ceil(entry.height) + 2 * kLineHeight + kGap);
  }
  // These are whole numbers although held as doubles, since the widths and heights were rounded up
  // before adding.
  return {right, bottom};
}

void draw(cairo_t* pen, const Entry& entry) {
  cairo_save(pen);
  cairo_translate(pen, entry.left, entry.top);
  cairo_set_source_rgb(pen, 0.80, 0.83, 0.87);
  cairo_rectangle(pen, 0, 0, entry.width, entry.height);
  cairo_fill(pen);
  cairo_set_source_rgb(pen, 0.15, 0.1, 0.2);
  cairo_move_to(pen, 0, entry.height + kLineHeight);
  cairo_show_text(pen, entry.name.c_str());
  cairo_move_to(pen, 0, entry.height + 2 * kLineHeight);
  cairo_show_text(pen, entry.size.c_str());
  // Scaling comes after the labels, which would otherwise shrink with the picture. The restore at
  // the end undoes it for the next entry.
  cairo_scale(pen, entry.scale, entry.scale);
  cairo_set_source_surface(pen, entry.image.get(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

}  // namespace

std::vector<fs::path> findPictures(const std::vector<std::string>& patterns, const fs::path& baked) {
  std::vector<fs::path> pictures;
  for (const std::string& pattern : patterns) {
    // Without a slash the pattern is looked up in the folder of baked pictures.
    const bool byName = pattern.find('/') == std::string::npos;
    fs::path path = byName ? baked / pattern : fs::path(pattern);
    if (fs::is_directory(path)) path /= "*";
    // Sharp twins of baked pictures only when they are asked for.
    const bool withTwins = !byName || pattern.find('@') != std::string::npos;
    std::vector<fs::path> matches;
    for (const fs::path& file : fs::directory_iterator(path.parent_path())) {
      const auto fits = [&](const fs::path& name) {
        return fnmatch(path.filename().c_str(), name.c_str(), 0) == 0;
      };
      if (file.extension() != ".png" || (!withTwins && !plainOf(file.filename()).empty())) continue;
      // The extension may be left out: both "Cup" and "Cup.png" find Cup.png.
      if (fits(file.filename()) || fits(file.stem())) matches.push_back(file);
    }
    if (matches.empty()) throw BakeError(path, "", "matches no picture");
    std::ranges::sort(
        matches, [](const fs::path& a, const fs::path& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    // Sorting is done within one pattern, so the patterns keep their order, and a picture that
    // fits two of them appears twice.
    pictures.insert(pictures.end(), matches.begin(), matches.end());
  }
  return pictures;
}

void writeContactSheet(const std::vector<fs::path>& pictures, int cell, const fs::path& output) {
  // With no cell given, more pictures mean smaller ones: 9 get 1800 / 3 = 600, 4 would get 900 but
  // stop at 620, and 400 would get 90 but are kept at 120.
  const double longest = cell > 0 ? cell : std::clamp(kSheetWidth / std::sqrt(pictures.size()), 120.0, 620.0);
  std::vector<Entry> entries;
  for (const fs::path& file : pictures) entries.push_back(load(file, longest));
  const auto [width, height] = arrange(entries);

  Canvas canvas(width, height);
  cairo_set_source_rgb(canvas.pen(), 0.96, 0.96, 0.97);
  cairo_paint(canvas.pen());
  cairo_select_font_face(canvas.pen(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // The size must be the one arrange reckons with, or its label widths no longer fit.
  cairo_set_font_size(canvas.pen(), kFontSize);
  for (const Entry& entry : entries) draw(canvas.pen(), entry);
  canvas.savePng(output);
}

}  // namespace bake
