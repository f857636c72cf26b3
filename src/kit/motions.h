#pragma once

#include "engine/action.h"

namespace daycare {

// The little moves that things make in every activity.

Action slideIn(double seconds, Point home);   // with "Panel Entry.mp3"
Action slideOut(double seconds, Point away);  // with "Panel Exit.mp3"
Action popIn();                               // grows to full size in 0.2 s, with "Panel Entry.mp3"

// To one scale and on to another, `seconds` each way.
Action squeeze(double seconds, double scale, double back = 1);

// The endless cues of something that waits to be picked up.
Action hopInPlace(Point home);
Action pulse(double seconds, double scale, double back = 1);

// The elastic opening and closing of a popup layer.
Action popOpen();
Action popShut();

}  // namespace daycare
