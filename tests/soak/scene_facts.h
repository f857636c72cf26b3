#pragma once

#include <algorithm>
#include <string_view>

#include "app/scenes.h"

namespace daycare {

inline constexpr char kPicker[] = "PlayareaPopupLevel";

// Where a scene departs from what the soak expects of all.
struct SceneFacts {
  std::string_view scene;
  std::string_view pushedBy;
  bool hasRounds = false;          // it goes on after the fanfare, and can be completed again
  bool freePlay = false;           // how it looks at the fanfare is up to the child
  bool waitsWithoutPanel = false;  // once she sits on a ride, the panel stays away until it has been ridden
};

inline constexpr SceneFacts kSceneFacts[]{
    {.scene = "MakingFoodView", .hasRounds = true},
    {.scene = "KidsParty", .freePlay = true},
    {.scene = "PayRoom", .freePlay = true},
    {.scene = "ParkView1", .waitsWithoutPanel = true},
    {.scene = "ShupView", .pushedBy = "MakingFoodView"},
    {.scene = "SendwichMakingView", .pushedBy = "MakingFoodView"},
};

constexpr SceneFacts factsOf(std::string_view scene) {
  for (const SceneFacts& facts : kSceneFacts) {
    if (facts.scene == scene) return facts;
  }
  return {scene};
}

// How the names begin of pictures that may or may not be on show at the fanfare.
inline constexpr std::string_view kFleeting[]{"BabyEye", "BabyLips", "DressupViewBGLamp",
                                              "PianoMusicPartical"};

inline bool mayDiffer(std::string_view family) {
  return std::ranges::any_of(kFleeting,
                             [family](std::string_view start) { return family.starts_with(start); });
}

}  // namespace daycare
