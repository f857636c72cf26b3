#pragma once

#include <map>
#include <string>

#include "support/child.h"

namespace daycare {

// Where one touch would do two things, each named for a person to read, with the run and the step at which
// the child first met it: "SleepingVIew: X under the gift button" -> "girl 1 at 640x1136, \"pull the rope\"".
using Findings = std::map<std::string, std::string>;

// Something of the activity that a touch beginning on a shown panel button would also start.
void findTouchablesUnderPanel(const Child& child, const std::string& run, Findings& findings);
// A touchable picture whose clear margin lies over another touchable thing or over the girl by more than a
// sliver: there a finger on what she sees takes what she does not.
void findMarginsOverOthers(const Child& child, const std::string& run, Findings& findings);

// The box around a sprite's ink, in the design area: where its baked picture is not clear. Empty without any.
Rect inkBox(const Sprite& sprite);

}  // namespace daycare
