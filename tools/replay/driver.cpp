/*
 * Runs the whole game in one process, on headless devices unless others are given, and lets a
 * caller play it and look at it. Game owns the devices and the application, and the constructor
 * launches the first scene. Touches and the back key are handed to the director and followed by
 * one tick, and waiting is a run of such ticks, so time moves on only as the caller asks. What the
 * game reports gathers in the recorder's lines, which the trace methods read until forgetTrace()
 * empties them.
 */
#include "replay/driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/scenes.h"
#include "engine/store.h"
#include "platform/desktop/desktop_host.h"
#include "platform/headless/headless_graphics.h"
#include "shell/activity_order.h"

namespace daycare {
namespace {

// Rounds to the nearest whole tick, so a time shorter than half a tick gives none.
long ticksIn(double seconds) { return std::lround(seconds / kTickSeconds); }

// Stamps each line with the game's time, not the clock's, and copies the text, since a view need
// not outlive the call.
struct Recorder : Trace {
  void record(Kind kind, std::string_view text) override {
    lines.push_back({director().time(), kind, std::string(text)});
  }

  std::vector<Driver::Line> lines;
};

std::string dataFile(const Driver::Options& options, const std::string& name) {
  return options.data.empty() ? "" : options.data + "/" + name;
}

// The first scene is opened as it is. Others come in a factory that first passes through the home
// screen with the chosen girl. The factory holds copies of the entry and the girl, because it runs
// after this function has returned.
SceneFactory firstScene(const Driver::Options& options) {
  const SceneEntry entry = options.scene ? SceneEntry{.create = options.scene}
                                         : sceneNamed(options.start.empty() ? kFirstScene : options.start);
  if (entry.name == kFirstScene) return entry.create;
  return [entry, girl = options.girl] {
    // A scene that lies over another needs that one too: the lower scene is made first, the wanted
    // one is pushed, and the lower one is returned as the scene to start with.
    if (entry.beneath.create) {
      arriveThroughHomeScreen(girl, entry.beneath.activityId);
      std::unique_ptr<Scene> covered = entry.beneath.create();
      director().pushScene(entry.create);
      return covered;
    }
    arriveThroughHomeScreen(girl, entry.activityId);
    return entry.create();
  };
}

}  // namespace

// The order of the members matters: graphics takes the recorder, and application takes all the
// others and reads the host's settings, so it is made last and destroyed first.
struct Driver::Game {
  explicit Game(const Options& options)
      : graphics(options.window, recorder),
        host(Settings::read(dataFile(options, "settings.toml")), {}),
        store(dataFile(options, "progress.toml")),
        application({options.window, options.assets.empty() ? ASSET_DIR : options.assets, options.seed,
                     options.graphics != nullptr ? *options.graphics : graphics,
                     options.sound != nullptr ? *options.sound : sound, host, store, recorder},
                    options.activities.value_or(activityTable()),
                    {host.settings().storeLink, host.settings().videoLink}) {}

  Recorder recorder;
  HeadlessGraphics graphics;
  HeadlessSound sound;
  DesktopHost host;
  Store store;
  Application application;
};

Driver::Driver(Options options) : game_(std::make_unique<Game>(options)) {
  game_->application.launch(firstScene(options));
}

Driver::~Driver() = default;

// The other methods that let time pass come through here, so both hooks see each of their ticks.
void Driver::tick() {
  if (beforeTick) beforeTick();
  director().tick();
  if (afterTick) afterTick();
}

void Driver::wait(double seconds) {
  for (long left = ticksIn(seconds); left > 0; --left) tick();
}

bool Driver::waitUntil(const std::function<bool()>& done, double limitSeconds) {
  // The condition is asked before the first tick and again after the last, so a limit of 0 still
  // asks once.
  for (long left = ticksIn(limitSeconds); !done(); --left) {
    if (left <= 0) return false;
    tick();
  }
  return true;
}

// Callers give points in the design area while the input takes them in the window's layer, hence
// the offset. drawnSprites() takes it off again.
void Driver::down(Point at) {
  director().input().touchDown(at + layerOffset());
  tick();
}

void Driver::move(Point to) {
  director().input().touchMove(to + layerOffset());
  tick();
}

void Driver::up() {
  director().input().touchUp();
  tick();
}

void Driver::back() {
  director().input().keyReleased(Key::kBack);
  tick();
}

void Driver::background() { game_->application.enterBackground(); }

void Driver::foreground() { game_->application.enterForeground(); }

void Driver::tap(Point at) {
  down(at);
  up();
}

void Driver::glide(Point from, Point to, double seconds) {
  // At least one step, which also keeps a glide of no time valid: it is then a single move to the
  // end. Four steps from x = 0 to 100 go to 25, 50 and 75, and then to `to` itself, free of
  // rounding.
  const long steps = std::max(1L, ticksIn(seconds));
  for (long step = 1; step < steps; ++step) move(from + (to - from) * (static_cast<double>(step) / steps));
  move(to);
}

void Driver::drag(Point from, Point to, double seconds) {
  down(from);
  glide(from, to, seconds);
  up();
}

void Driver::rub(Point from, Point around, int moves) {
  constexpr double kCarrySeconds = 0.2;
  constexpr Point kStroke{4, 2};
  down(from);
  glide(from, around, kCarrySeconds);
  // Even moves go to one side of `around` and odd ones to the other, so after the first each
  // covers (8, 4) and takes one tick.
  for (int done = 0; done < moves; ++done) move(done % 2 == 0 ? around + kStroke : around - kStroke);
  up();
}

void Driver::shot(const std::string& file) {
  director().draw();
  game_->graphics.savePng(file);
}

std::vector<Driver::SpriteInfo> Driver::drawnSprites() const {
  std::vector<SpriteInfo> seen;
  if (director().scene() == nullptr) return seen;
  Stage stage;
  for (const Stage::Entry& entry : stage.shown(*director().scene())) {
    const auto* sprite = dynamic_cast<const Sprite*>(entry.node);
    if (sprite == nullptr || sprite->file().empty()) continue;
    // The box encloses the sprite after its world transform. It is compared with the clip in those
    // same coordinates, and only then shifted into the design area.
    const Rect box = entry.world.apply(Rect{{}, sprite->size()});
    if (box.intersection(entry.clip).empty()) continue;
    seen.push_back(
        {sprite->file(), {box.origin - layerOffset(), box.size}, sprite->opacity(), sprite->tag(), sprite});
  }
  return seen;
}

std::vector<Driver::SpriteInfo> Driver::sprites() const {
  std::vector<SpriteInfo> seen = drawnSprites();
  std::erase_if(seen, [](const SpriteInfo& sprite) { return sprite.opacity == 0; });
  return seen;
}

std::string Driver::scene() const {
  return director().ended() || director().scene() == nullptr ? "" : director().scene()->className();
}

double Driver::time() const { return director().time(); }

const std::vector<Driver::Line>& Driver::trace() const { return game_->recorder.lines; }

int Driver::count(Trace::Kind kind, std::string_view text) const {
  const auto matches = [&](const Line& line) { return line.kind == kind && line.text == text; };
  return static_cast<int>(std::ranges::count_if(trace(), matches));
}

std::vector<std::string> Driver::texts(Trace::Kind kind) const {
  std::vector<std::string> found;
  for (const Line& line : trace()) {
    if (line.kind == kind) found.push_back(line.text);
  }
  return found;
}

void Driver::forgetTrace() { game_->recorder.lines.clear(); }

HeadlessSound& Driver::sound() { return game_->sound; }

}  // namespace daycare
