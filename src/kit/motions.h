#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "shell/squeeze.h"

namespace daycare {

// The little moves that things make in every activity.

Action slideIn(double seconds, Point home);   // with "Panel Entry.mp3"
Action slideOut(double seconds, Point away);  // with "Panel Exit.mp3"
Action popIn();                               // grows to full size in 0.2 s, with "Panel Entry.mp3"

// How a tool whose work is done, or that was let go too early, goes back to its place: gathering speed.
Action flyBack(Point home, double seconds = 0.5, Ease ease = Ease::kExponentialIn);

// The endless cue of something that waits to be picked up.
Action hopInPlace(Point home);

// Narrow, then flat, then round again, `seconds` each: `depth` less than `scale` one way, then the other.
Action wobble(double seconds, double scale, double depth = 0.1);

// Decodes these sounds one at a time, 0.03 s apart, so that none is decoded in the tick that first plays it.
Action preloading(const std::vector<std::string>& sounds);

// The elastic opening and closing of a popup layer.
Action popOpen();
Action popShut();

}  // namespace daycare
