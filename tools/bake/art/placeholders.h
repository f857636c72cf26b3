#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A fault in a sheet, thrown where the picture's name is not known.
struct SheetFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the placeholders stand for in one member of a family.
using Values = std::map<std::string, std::string, std::less<>>;

// Replaces each {column}, {column|default} and {arithmetic} of the text.
std::string fillIn(std::string_view text, const Values& values);

// Splits at white space; "double quotes" keep words together.
std::vector<std::string> wordsOf(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);

}  // namespace bake
