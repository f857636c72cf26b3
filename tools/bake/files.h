#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Throws a BakeError if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

// The files below a folder, sorted; those with the extension (".svg") if one is given.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = {});

// Throws a BakeError with the line if the file is not well formed.
void loadXml(const std::filesystem::path& file, pugi::xml_document& document);

// A short digest that is the same on every machine.
std::string hashOf(std::string_view bytes);

}  // namespace bake
