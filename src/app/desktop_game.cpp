/*
 * Builds the desktop game from its parts and keeps it running. playOnDesktop sets up the window,
 * sound, host and store, gives them to the application and launches the first scene; loop then
 * handles events, ticks and draws until the director has ended.
 */
#include "app/desktop_game.h"

#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "app/scenes.h"
#include "engine/store.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/tick_clock.h"
#include "platform/desktop/window_size.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace daycare {
namespace {

// Tells of each unreadable file once, and keeps nothing else.
class Complaints : public Trace {
 public:
  void record(Kind kind, std::string_view text) override {
    // The kind is tested first, so other records never enter the set. The insertion succeeds only
    // for a text not seen before, which is what limits each complaint to one.
    if (kind == Kind::kMissing && told_.emplace(text).second) std::cerr << "Cannot read " << text << '\n';
  }

 private:
  std::set<std::string> told_;
};

// Waking undoes the steps in reverse order. The wait also watches for the end of the game, so that
// quitting while minimised gets out of it.
void sleepWhileMinimised(sdl::Window& window, sdl::Mixer& mixer) {
  app().enterBackground();
  mixer.setAsleep(true);
  while (window.minimised() && !director().ended()) window.handleEvents(director());
  mixer.setAsleep(false);
  app().enterForeground();
}

void loop(sdl::Window& window, sdl::Mixer& mixer) {
  const auto now = std::chrono::steady_clock::now;
  TickClock clock(now());
  while (!director().ended()) {
    window.handleEvents(director());
    if (window.minimised()) sleepWhileMinimised(window, mixer);
    // The number of due ticks is taken once per pass. If three are due, the director ticks three
    // times and draws once, so slow drawing costs pictures and not game time.
    for (int due = clock.takeDueTicks(now()); due > 0; --due) director().tick();
    director().draw();
    window.renderer().present();
    std::this_thread::sleep_until(clock.nextTick());
  }
}

}  // namespace

void playOnDesktop(const DesktopOptions& options) {
  keepOneWarmHeap();
  const std::string assets = findAssetFolder();
  Complaints trace;
  sdl::Window window({"Day Care", assets + "/AppIcon.png", options.window, options.fullscreen}, trace);
  sdl::Mixer mixer;
  if (!mixer.open()) std::cerr << "There is no sound device, so the game is silent.\n";
  DesktopHost host(Settings::read(options.data + "/settings.toml"),
                   {sdl::openInBrowser, sdl::copyToClipboard});
  Store store(options.data + "/progress.toml");

  // Declared last, so it is destroyed first, while the window, mixer, host, store and trace that
  // it was given still exist.
  Application application({portraitSurface(window.size()), assets, std::random_device()(), window.renderer(),
                           mixer, host, store, trace},
                          activityTable(), {host.settings().storeLink, host.settings().videoLink});
  application.launch(sceneNamed(kFirstScene).create);
  loop(window, mixer);
}

}  // namespace daycare
