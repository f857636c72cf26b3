#pragma once

#include <iosfwd>

#include "replay/driver.h"

namespace daycare {

// Plays commands, one a line, and writes what the game does; docs/replay.md has both formats.
// Throws std::runtime_error, with the line's number, at the first command that is bad or fails.
void playScript(Driver& game, std::istream& commands, std::ostream& out);

}  // namespace daycare
