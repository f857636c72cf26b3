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
  if (!file_ || info_ == nullptr) return false;
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  png_init_io(png_, file_.get());
  // Each chunk has a checksum already.
  png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png_, info_);
  return png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png_, info_) == 8 &&
         png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
}

bool PngRows::read(std::span<SDL_Color> row) {
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  png_read_row(png_, &row.front().r, nullptr);
  return true;
}

}  // namespace daycare::sdl
