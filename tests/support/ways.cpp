/*
 * Gets from whatever screen is showing to an activity, or from an activity to the loading scene.
 * Both share one loop that waits for the goal, closes an overlay if there is one, and otherwise
 * makes one attempt.
 */
#include "support/ways.h"

#include "support/play_through.h"

namespace daycare {
namespace {

constexpr double kPatienceSeconds = 90;

struct WayOn {
  const char* scene;
  const char* button;
};

// The other screens go on by themselves.
constexpr WayOn kWaysOn[]{
    {"MainScreen", "MainScreenPlayBtn.png"},
    {"CharcterSelection", "MainScreenGirl_?_*"},
    {"NewLevelScreen", "LS_Levels_*"},
    {"LevelScreen", "LevelThumb_*"},
};

// Of several, another one each time.
void tapIfSeen(Child& child, const std::string& file) {
  const auto sprites = child.all(file);
  // Whole seconds choose: at 7.5 s, three sprites give index 1.
  if (!sprites.empty()) child.tap(child.middle(sprites[static_cast<int>(child.time()) % sprites.size()]));
}

bool keepTrying(Child& child, const std::function<bool()>& done, const Callback& attempt) {
  for (const double deadline = child.time() + kPatienceSeconds; child.time() < deadline;) {
    // A scene without a name ends the tries early; the goal is then asked once more for the
    // answer.
    if (child.waitUntil(done, 1.5) || child.scene().empty()) break;
    if (!closeOverlay(child)) attempt();
  }
  return done();
}

}  // namespace

bool findAnActivity(Child& child) {
  // An open quit dialog does not count as being in the activity, so the loop closes it first.
  const auto inActivity = [&] { return child.activity() != nullptr && !app().state.IsQuitBool; };
  return keepTrying(child, inActivity, [&] {
    for (const auto& [scene, button] : kWaysOn) {
      if (child.scene() == scene) return tapIfSeen(child, button);
    }
  });
}

bool pressNext(Child& child) {
  const auto loading = [&] { return child.scene() == "NewLodingScreen"; };
  return keepTrying(child, loading, [&] {
    if (child.activity() == nullptr) return;
    for (const auto& next : child.all("SettingItem5.png")) {
      if (next.node->parent() == &child.activity()->panel()) return child.tap(child.middle(next));
    }
    // Without a next button on the panel, the gear is tapped and the next attempt looks again.
    tapIfSeen(child, "SettingItem1.png");
  });
}

}  // namespace daycare
