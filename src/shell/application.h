#pragma once

#include <any>
#include <array>
#include <map>
#include <string>
#include <typeindex>

#include "bridge/remote_order.h"
#include "engine/director.h"
#include "shell/screen_fit.h"

namespace daycare {

inline constexpr double kSwitchedOnVolume = 0.5;

// The scene factory of each ActivityId, 1 to Total_Level.
using ActivityTable = std::array<SceneFactory, Total_Level + 1>;

struct Links {
  std::string store;
  std::string video;
};

// What the screens tell each other while the game runs.
struct PlayState {
  int GirlSelected = 0;     // 1 to 4 once the child has chosen
  bool IsQuitBool = false;  // the quit dialog is open
  bool isPlayAreaPopupOpen = false;
  bool LeftByNextButton = false;
  bool RateUsManage = false;  // this is not the first launch
  bool isFirstTime = false;   // the music loop has been started
  bool isMusicOn = true;
  bool isSoundOn = true;
  int which_phase = 0;  // the list position of the activity that runs or is about to
  std::array<int, Total_Level + 1> FireLevelValue{};  // the ActivityId at each list position; 0 for none
};

// The game as a whole. It owns all that outlives a scene, so a new application is a fresh game.
class Application {
 public:
  Application(const Platform& platform, ActivityTable activities, Links links);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Writes the first-launch defaults, loads the sound switches and runs the first scene.
  void launch(SceneFactory firstScene);
  void enterBackground();
  void enterForeground();

  static void setMusicStatus(bool on);
  static void setSoundStatus(bool on);

  // The one T of this game, for what an activity keeps from one visit to the next.
  template <class T>
  T& remembered() {
    std::any& memory = memories_[typeid(T)];
    if (!memory.has_value()) memory = T{};
    return std::any_cast<T&>(memory);
  }

  const ActivityTable activities;
  const Links links;
  PlayState state;

 private:
  std::map<std::type_index, std::any> memories_;
  Director director_;

 public:
  const ScreenFit screen;
};

// The one application that exists.
Application& app();

}  // namespace daycare
