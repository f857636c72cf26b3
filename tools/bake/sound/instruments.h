#pragma once

#include <optional>
#include <string>

namespace bake {

// The abc2midi directives that choose the named instrument. A drum is struck by the note `c`.
std::optional<std::string> instrumentDirectives(const std::string& name);

}  // namespace bake
