#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "engine/trace.h"
#include "platform/headless/headless_sound.h"
#include "shell/application.h"

namespace daycare {

// The whole game without display, sound or clock, and a finger to play it with. Points are in the design
// area, whatever the window. While a driver lives, app() and director() are its game.
class Driver {
 public:
  struct Options {
    Size window{640, 1136};
    std::uint64_t seed = 1;
    int girl = 1;
    std::string data;    // the folder of progress.toml and settings.toml; without one nothing is kept
    std::string start;   // a scene's class, opened as though the child had come through the home screen
    SceneFactory scene;  // a test's own scene instead
    std::string assets;  // another folder than the baked one
    std::optional<ActivityTable> activities;  // a test's stand-ins for the real ones
    Graphics* graphics = nullptr;  // real devices instead of the headless ones, which shot() and sound() need
    SoundDevice* sound = nullptr;
  };

  struct Line {
    double time;
    Trace::Kind kind;
    std::string text;
  };

  struct SpriteInfo {
    std::string file;
    Rect box;  // in the design area
    int opacity;
    int tag;
    const Sprite* node;  // good until the next tick
  };

  // Throws std::invalid_argument if there is no scene called `start`.
  explicit Driver(Options options);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // --- Time.
  void tick();
  void wait(double seconds);
  // Ticks until `done` holds, and answers whether it came to that within the limit.
  bool waitUntil(const std::function<bool()>& done, double limitSeconds);

  // --- The event, then one tick.
  void down(Point at);
  void move(Point to);
  void up();
  void back();

  void background();
  void foreground();

  // --- Whole gestures: each ends with the finger lifted.
  void tap(Point at);
  void drag(Point from, Point to, double seconds = 0.5);
  // Carries what is at `from` to `around` and makes that many small moves to and fro there.
  void rub(Point from, Point around, int moves);

  // --- Looking and listening.
  // Writes the frame as a PNG. Throws std::runtime_error if it cannot.
  void shot(const std::string& file);
  // The picture files that are drawn, back to front, however faintly: not hidden, clipped away or off screen.
  std::vector<SpriteInfo> drawnSprites() const;
  // Those of them that an eye can see: not the wholly clear ones.
  std::vector<SpriteInfo> sprites() const;
  std::string scene() const;  // its class; empty when the game has ended
  double time() const;
  const std::vector<Line>& trace() const;
  int count(Trace::Kind kind, std::string_view text) const;
  std::vector<std::string> texts(Trace::Kind kind) const;
  void forgetTrace();  // so that what an earlier activity did is not taken for this one's
  HeadlessSound& sound();

  std::function<void()> beforeTick;
  std::function<void()> afterTick;

 private:
  struct Game;

  void glide(Point from, Point to, double seconds);

  std::unique_ptr<Game> game_;
};

}  // namespace daycare
