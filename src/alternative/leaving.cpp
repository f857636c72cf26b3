/*
 * Changes scenes with a fade; an activity is entered only if its id is in range and has a factory.
 */
#include "alternative/leaving.h"

#include <utility>

#include "shell/application.h"

namespace daycare {

void fadeToScene(SceneFactory next) { director().replaceScene(std::move(next), 0.5); }

void fadeToCurrentActivity() {
  const int id = app().state.which_phase;
  if (id >= 1 && id <= Total_Level && app().activities[id]) fadeToScene(app().activities[id]);
}

}  // namespace daycare
