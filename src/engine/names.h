#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daycare {

// Fills the %d of a pattern in order: numbered("BabyLHand_%d_%d.png", 3, 1).
std::string numbered(std::string_view pattern, int first, int second = 0, int third = 0);

// The names from one number to another, upwards or downwards: frames("LodingS_%d.png", 1, 4).
std::vector<std::string> frames(std::string_view pattern, int first, int last);

}  // namespace daycare
