#pragma once

#include "support/child.h"

namespace daycare {

// From launch through every screen of the shell, around one real activity, up to the loading scene. It stops
// at the first step that the screen does not offer, and answers whether it came to its end.
bool walkThroughShell(Child& child);

}  // namespace daycare
