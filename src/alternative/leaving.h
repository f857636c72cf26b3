#pragma once

#include "engine/node.h"

namespace daycare {

// These screens all leave through half a second of black.
void fadeToScene(SceneFactory next);
// They also take `which_phase` for an ActivityId, not a list position. Any other number does nothing.
void fadeToCurrentActivity();

}  // namespace daycare
