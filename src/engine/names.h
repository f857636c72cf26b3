#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daycare {

// Fills the %d of a pattern in order: numbered("BabyLHand_%d_%d.png", 3, 1).
std::string numbered(std::string_view pattern, int first, int second = 0, int third = 0);

// The names from one number to another, upwards or downwards: frames("LodingS_%d.png", 1, 4).
std::vector<std::string> frames(std::string_view pattern, int first, int last);

// Where the file of that name is in the folder. A name that would lead out of the folder, as an absolute one
// or one that climbs with "..", leads nowhere: the path is empty.
std::string pathInFolder(const std::string& folder, const std::string& name);

}  // namespace daycare
