#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace daycare {

// The calls that a save makes on the file system, one for one. A test stands in its own to make any of them
// fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t write(int descriptor, const void* bytes, std::size_t count);
  virtual int fsync(int descriptor);
  virtual int close(int descriptor);
  virtual int rename(const char* from, const char* to);

  static FileSystem& real();
};

// What went wrong with a file that is there.
enum class FileFault { kNotAFile = 1 };
std::error_code make_error_code(FileFault fault);

// Reads a whole file without ever waiting for it: a pipe, a device or a folder in its place is refused
// with FileFault::kNotAFile. A file that is not there gives std::errc::no_such_file_or_directory.
std::error_code readWithoutWaiting(const std::string& file, std::string& contents);

// Replaces a file, making its folder if need be. Whatever happens, a crash or a power cut included, the file
// holds either all of its old contents or all of the new. The draft is written beside it, as
// `FILE.new-PID`, and is gone again unless the process is killed.
std::error_code writeSafely(const std::string& file, std::string_view contents,
                            FileSystem& system = FileSystem::real());

// Writes a file where it stands, as any program does, so that it may be a pipe or a device too. Every
// failure counts, a full disk's included.
std::error_code writeInPlace(const std::string& file, std::string_view contents);

// Removes the drafts of `file` that saves which were cut short have left behind. A draft is held locked for
// as long as it is written, so one that can be locked belongs to no running game.
void clearLeftDrafts(const std::string& file);

}  // namespace daycare

template <>
struct std::is_error_code_enum<daycare::FileFault> : std::true_type {};
