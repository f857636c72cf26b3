#pragma once

#include "engine/action.h"
#include "shell/squeeze.h"

namespace daycare {

// The little moves that things make in every activity.

Action slideIn(double seconds, Point home);   // with "Panel Entry.mp3"
Action slideOut(double seconds, Point away);  // with "Panel Exit.mp3"
Action popIn();                               // grows to full size in 0.2 s, with "Panel Entry.mp3"

// The endless cue of something that waits to be picked up.
Action hopInPlace(Point home);

// Narrow, then flat, then round again, `seconds` each.
Action wobble(double seconds, double scale);

// The elastic opening and closing of a popup layer.
Action popOpen();
Action popShut();

}  // namespace daycare
