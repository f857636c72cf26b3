/*
 * Sets up the game's lasting state and carries the sound switches between the store, the play
 * state and the audio. The constructor makes the object reachable through app(), launch() then
 * loads the settings and runs the first scene, and the background calls silence and restore the
 * volumes.
 */
#include "shell/application.h"

#include "engine/names.h"
#include "engine/store.h"

namespace daycare {
namespace {

// Set only while an Application exists, so app() must not be called before its constructor's body
// or after its destructor.
Application* current = nullptr;

void writeFirstLaunchDefaults(Store& store) {
  store.setBool("isGameLaunchFirstTime", true);
  store.setBool("isMusicOn", true);
  store.setBool("isSoundOn", true);
  store.setBool("IsRivewDone", false);
  for (int view = 1; view <= 8; ++view) store.setBool(numbered("IsViewDone_%d", view), false);
  store.setInt("GirlSet", 1);
  for (int girl = 1; girl <= 4; ++girl) store.setInt(numbered("Ispos_%d", girl), girl);
  store.flush();
}

}  // namespace

Application& app() { return *current; }

Application::Application(const Platform& platform, ActivityTable activities, Links links)
    : activities(std::move(activities)),
      links(std::move(links)),
      director_(platform, kDesignSize),
      screen(platform.window, director_.visibleSize()) {
  current = this;
}

Application::~Application() {
  director_.dropAllScenes();  // while their destructors can still reach app()
  current = nullptr;
}

void Application::launch(SceneFactory firstScene) {
  Store& store = director_.store();
  // The flag works the other way round from its name: true means that the defaults have been
  // written.
  if (!store.getBool("isGameLaunchFirstTime")) writeFirstLaunchDefaults(store);
  setMusicStatus(store.getBool("isMusicOn"));
  setSoundStatus(store.getBool("isSoundOn"));
  director_.replaceScene(std::move(firstScene));
  director_.changeScenesNow();
}

void Application::enterBackground() {
  director_.pause();
  // Only the volumes change here; the switches in the state and the store keep the player's choice
  // for the return.
  audio().setMusicVolume(0);
  audio().setEffectsVolume(0);
}

void Application::enterForeground() {
  director_.resume();
  if (!state.isMusicOn) return;
  audio().setMusicVolume(kSwitchedOnVolume);
  audio().setEffectsVolume(1);
}

void Application::setMusicStatus(bool on) {
  app().state.isMusicOn = on;
  director().store().setBool("isMusicOn", on);
  director().store().flush();
  audio().setMusicVolume(on ? kSwitchedOnVolume : 0);
}

void Application::setSoundStatus(bool on) {
  app().state.isSoundOn = on;
  director().store().setBool("isSoundOn", on);
  director().store().flush();
  audio().setEffectsVolume(on ? kSwitchedOnVolume : 0);
}

}  // namespace daycare
