#include "engine/data_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

namespace daycare {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

class FileFaults : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int /*fault*/) const override { return "it is not a plain file"; }
};

// Closes on leaving the scope, unless it is given back.
class Descriptor {
 public:
  Descriptor(FileSystem& system, int descriptor) : system_(system), descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) system_.close(descriptor_);
  }

  int get() const { return descriptor_; }
  bool isOpen() const { return descriptor_ >= 0; }
  int release() { return std::exchange(descriptor_, -1); }
  void reset(int descriptor) {
    if (descriptor_ >= 0) system_.close(descriptor_);
    descriptor_ = descriptor;
  }

 private:
  FileSystem& system_;
  int descriptor_;
};

std::error_code closeNow(FileSystem& system, Descriptor& descriptor) {
  return system.close(descriptor.release()) == 0 ? std::error_code{} : lastError();
}

bool isPlainFile(const struct stat& facts) { return S_ISREG(facts.st_mode); }

std::string draftPrefix(const std::string& file) { return file + ".new-"; }

// A write may take only part of what it is given; one that takes nothing would never end.
std::error_code writeAll(FileSystem& system, int descriptor, std::string_view rest) {
  while (!rest.empty()) {
    const ssize_t written = system.write(descriptor, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) return lastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// The draft is locked before it is written. Another game may have found it unlocked in that moment, as one
// left by a killed save, and removed it: then it is made again.
std::error_code openDraft(FileSystem& system, const std::string& draft, Descriptor& opened) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Never through a link, nor waiting on a pipe.
    Descriptor descriptor(
        system,
        system.open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
    if (!descriptor.isOpen()) return lastError();
    // Where the file system keeps no locks the draft goes unguarded, and no other game can clear it either.
    if (flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return lastError();
    struct stat facts {};
    if (fstat(descriptor.get(), &facts) != 0) return lastError();
    if (facts.st_nlink > 0) {
      opened.reset(descriptor.release());
      return {};
    }
  }
  return std::make_error_code(std::errc::device_or_resource_busy);
}

// So that the rename itself outlasts a power cut.
std::error_code syncFolder(FileSystem& system, const std::filesystem::path& folder) {
  Descriptor descriptor(
      system, system.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!descriptor.isOpen()) return lastError();
  if (system.fsync(descriptor.get()) != 0) return lastError();
  return closeNow(system, descriptor);
}

// Whatever is not a plain file is none of ours. A plain one is left over once nobody holds its lock, and only
// the very file that was found unlocked is removed.
void clearIfLeft(const std::string& draft) {
  struct stat named {};
  if (lstat(draft.c_str(), &named) != 0) return;
  if (!isPlainFile(named)) {
    unlink(draft.c_str());
    return;
  }
  Descriptor descriptor(FileSystem::real(),
                        ::open(draft.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat locked {};
  if (!descriptor.isOpen() || flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0 ||
      fstat(descriptor.get(), &locked) != 0 || lstat(draft.c_str(), &named) != 0 ||
      locked.st_ino != named.st_ino || locked.st_dev != named.st_dev)
    return;
  unlink(draft.c_str());
}

}  // namespace

int FileSystem::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileSystem::write(int descriptor, const void* bytes, std::size_t count) {
  return ::write(descriptor, bytes, count);
}
int FileSystem::fsync(int descriptor) { return ::fsync(descriptor); }
int FileSystem::close(int descriptor) { return ::close(descriptor); }
int FileSystem::rename(const char* from, const char* to) { return ::rename(from, to); }

FileSystem& FileSystem::real() {
  static FileSystem system;
  return system;
}

std::error_code make_error_code(FileFault fault) {
  static const FileFaults faults;
  return {static_cast<int>(fault), faults};
}

std::error_code readWithoutWaiting(const std::string& file, std::string& contents) {
  // A look first, since even opening some devices does something; then again, in case the file was swapped.
  struct stat facts {};
  if (stat(file.c_str(), &facts) != 0) return lastError();
  if (!isPlainFile(facts)) return FileFault::kNotAFile;
  Descriptor descriptor(FileSystem::real(),
                        ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!descriptor.isOpen()) return lastError();
  if (fstat(descriptor.get(), &facts) != 0) return lastError();
  if (!isPlainFile(facts)) return FileFault::kNotAFile;

  contents.clear();
  std::array<char, 1U << 16U> chunk{};
  for (;;) {
    const ssize_t got = read(descriptor.get(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return lastError();
    if (got == 0) return {};
    contents.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

std::error_code writeSafely(const std::string& file, std::string_view contents, FileSystem& system) {
  std::error_code error;
  const auto folder = std::filesystem::path(file).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) return error;

  // Named after the process, in case the game runs twice. It stays locked until it has taken the file's
  // place.
  const std::string draft = draftPrefix(file) + std::to_string(getpid());
  Descriptor descriptor(system, -1);
  error = openDraft(system, draft, descriptor);
  if (!error) error = writeAll(system, descriptor.get(), contents);
  if (!error && system.fsync(descriptor.get()) != 0) error = lastError();
  if (!error && system.rename(draft.c_str(), file.c_str()) != 0) error = lastError();
  if (error) {
    if (descriptor.isOpen()) unlink(draft.c_str());
    return error;
  }
  if ((error = closeNow(system, descriptor))) return error;
  return syncFolder(system, folder);
}

std::error_code writeInPlace(const std::string& file, std::string_view contents) {
  FileSystem& system = FileSystem::real();
  Descriptor descriptor(system, system.open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!descriptor.isOpen()) return lastError();
  if (const std::error_code error = writeAll(system, descriptor.get(), contents)) return error;
  return closeNow(system, descriptor);
}

void clearLeftDrafts(const std::string& file) {
  const std::filesystem::path path(file);
  const std::string prefix = draftPrefix(path.filename());
  const auto isDraft = [&](const std::string& name) {
    const std::string_view number = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    return name.starts_with(prefix) && !number.empty() &&
           number.find_first_not_of("0123456789") == number.npos;
  };
  std::error_code error;
  const std::filesystem::directory_iterator end;
  for (auto entry =
           std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), error);
       !error && entry != end; entry.increment(error)) {
    if (isDraft(entry->path().filename())) clearIfLeft(entry->path());
  }
}

}  // namespace daycare
