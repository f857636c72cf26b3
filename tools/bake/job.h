#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace bake {

// A fault in a source. The message reads "file: name: problem".
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& source, const std::string& name, const std::string& problem)
      : std::runtime_error(source.string() + ": " + (name.empty() ? "" : name + ": ") + problem) {}
};

// One file of the output folder, and how to make it.
struct Job {
  std::string name;              // The exact file name that the game asks for.
  std::filesystem::path source;  // For messages only.

  // Any text that changes whenever the output would; the recipe itself will do, as the runner hashes it.
  // It must hold no absolute path and no time, so that a copied output folder stays valid.
  std::string fingerprint;

  // Writes the output to the given path, or throws a BakeError. It runs on a worker thread beside other
  // jobs. The path ends in `name` and lies in a scratch folder of the job's own, which it may fill with
  // intermediate files.
  std::function<void(const std::filesystem::path& output)> write;
};

}  // namespace bake
