#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// The PNG files that match the patterns, 2 before 10. A pattern with a slash is a path, or a whole folder;
// any other names baked pictures. Throws a BakeError if one matches nothing.
std::vector<std::filesystem::path> findPictures(const std::vector<std::string>& patterns,
                                                const std::filesystem::path& baked);

// Lays the pictures out in rows, each on its box and over its name and size. None is drawn longer than
// `cell`; 0 chooses by their number.
void writeContactSheet(const std::vector<std::filesystem::path>& pictures, int cell,
                       const std::filesystem::path& output);

}  // namespace bake
