/*
 * Reads, lists, parses and hashes files for the rest of the baker, reporting unreadable or
 * malformed ones as a BakeError.
 */
#include "bake/files.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "bake/job.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "", "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  // A missing folder counts as empty, so a kind of source may be absent.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; the digest of the sources and the choice between doubles need
  // a fixed one.
  std::ranges::sort(files);
  return files;
}

void loadXml(const fs::path& file, pugi::xml_document& document) {
  const std::string text = readFile(file);
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (result) return;
  const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
  throw BakeError(file, "line " + std::to_string(line), std::string("malformed: ") + result.description());
}

std::string hashOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  // The byte must be unsigned, or values above 127 would be sign-extended. The product wraps
  // modulo 2^64 by design.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211u;
  return std::to_string(hash);
}

}  // namespace bake
