#pragma once

#include "support/child.h"

namespace daycare {

// The ways between the screens, by touches alone and from any state. Each answers whether it got there.

// From any screen into some activity, with no dialog or picker over it.
bool findAnActivity(Child& child);
// From a finished activity to the loading scene, folding out the panel if need be.
bool pressNext(Child& child);

}  // namespace daycare
