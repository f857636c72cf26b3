/*
 * Writes a draft beside the target, syncs it to disk and renames it over the target, which
 * replaces the name in one step. The first error skips the steps that remain and is returned, and
 * the draft is removed.
 */
#include "engine/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace daycare {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

bool writeAll(int descriptor, std::string_view rest) {
  while (!rest.empty()) {
    const ssize_t written = write(descriptor, rest.data(), rest.size());
    // A write interrupted by a signal is tried again, and a short one goes on with the rest.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) rest.remove_prefix(written);
  }
  return true;
}

std::error_code writeAndSync(const std::string& file, std::string_view contents) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return lastError();
  std::error_code error;
  // The data must be on disk before the rename gives it the file's name. The error is taken now
  // because close may overwrite errno.
  if (!writeAll(descriptor, contents) || fsync(descriptor) != 0) error = lastError();
  if (close(descriptor) != 0 && !error) error = lastError();
  return error;
}

}  // namespace

std::error_code writeSafely(const std::string& file, std::string_view contents) {
  std::error_code error;
  const auto folder = std::filesystem::path(file).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);

  // Named after the process, in case the game runs twice.
  const std::string draft = file + ".new-" + std::to_string(getpid());
  if (!error) error = writeAndSync(draft, contents);
  if (!error) std::filesystem::rename(draft, file, error);
  if (error) unlink(draft.c_str());
  return error;
}

}  // namespace daycare
