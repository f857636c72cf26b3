#pragma once

#include <string_view>
#include <vector>

#include "shell/application.h"

namespace daycare {

struct SceneEntry {
  std::string_view name;  // of its class
  int activityId;         // 0 for a screen that is no activity
  SceneFactory create;

  // For a scene that is only ever pushed: an activity to return to when a tool opens it directly.
  struct Beneath {
    int activityId = 0;
    SceneFactory create;
  } beneath;
};

inline constexpr std::string_view kFirstScene = "lodingScreenStart";

// Every screen of the game.
const std::vector<SceneEntry>& allScenes();
// Throws std::invalid_argument for a name that is not in the list.
const SceneEntry& sceneNamed(std::string_view name);
ActivityTable activityTable();

}  // namespace daycare
