/*
 * Has libpng convert a file's rows to 8-bit RGBA. open() must succeed before rows are read, since
 * it sets up the conversions and counts the passes. A fault in libpng jumps back into the method
 * that called it, which then returns false.
 */
#include "platform/sdl/png_rows.h"

namespace daycare::sdl {
namespace {

// libpng can only report a fault by a long jump, and would print it as well.
void failQuietly(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

PngRows::PngRows(const std::string& path)
    : file_(std::fopen(path.c_str(), "rb")),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning)),
      info_(png_create_info_struct(png_)) {}

PngRows::~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }

bool PngRows::open() {
  // info_ is null as well when png_ could not be made.
  if (!file_ || info_ == nullptr) return false;
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  png_init_io(png_, file_.get());
  // Each chunk has a checksum already.
  png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png_, info_);
  png_set_expand(png_);
  png_set_strip_16(png_);
  png_set_gray_to_rgb(png_);
  // Only pictures that still lack alpha get this opaque one.
  png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
  passes_ = png_set_interlace_handling(png_);
  png_read_update_info(png_, info_);
  return png_get_rowbytes(png_, info_) == static_cast<std::size_t>(width()) * sizeof(SDL_Color);
}

bool PngRows::readWhole(std::span<SDL_Color> pixels) {
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  // An interlaced file takes seven passes over the same rows, each adding pixels to those before.
  for (int pass = 0; pass < passes_; ++pass) {
    for (int y = 0; y < height(); ++y)
      png_read_row(png_, &pixels[static_cast<std::size_t>(y) * width()].r, nullptr);
  }
  return true;
}

bool PngRows::read(std::span<SDL_Color> row) {
  // Set anew in each method, as a jump into one that has returned is undefined.
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  png_read_row(png_, &row.front().r, nullptr);
  return true;
}

}  // namespace daycare::sdl
