#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/names.h"
#include "engine/node.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/trace.h"

namespace daycare {

class Store;

inline constexpr double kTickSeconds = 1.0 / 60;

// What a window shows: all of the design area, and more of the world across or up where its shape differs.
Size visibleArea(Size design, Size window);

// Everything that a machine lends the game. It must outlive the director.
struct Platform {
  Size window;  // in pixels
  std::string assetFolder;
  std::uint64_t seed;
  Graphics& graphics;
  SoundDevice& sound;
  Host& host;
  Store& store;
  Trace& trace;
};

// Runs the game: owns the stack of scenes, advances the top one tick by tick and lists it for drawing.
class Director {
 public:
  // The design area is fitted into the window, and the visible area is the whole window in its units.
  Director(const Platform& platform, Size design);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  // --- Scenes. Changes take effect between ticks, in the order asked. A new scene is built when its turn has
  // come: after the old one has gone, with its looping effects, and in a fade at the moment of black.
  void replaceScene(SceneFactory next, double fadeSeconds = 0);
  void replaceAllScenes(SceneFactory next, double fadeSeconds = 0);  // the covered ones too
  void pushScene(SceneFactory next);
  void popScene();
  void changeScenesNow();  // for the launch, which has no tick to wait for
  void dropAllScenes();    // at once, so never from within a tick
  Scene* scene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
  std::size_t sceneCount() const { return scenes_.size(); }
  bool changingScene() const { return !changes_.empty() || fade_ != Fade::kNone; }

  // --- The loop.
  void tick();
  const DrawList& listForDrawing();
  void draw() { platform_.graphics.draw(listForDrawing()); }
  double time() const { return static_cast<double>(ticks_) * kTickSeconds; }
  // In the background ticks do nothing, and neither do touches and keys.
  void pause();
  void resume();
  bool paused() const { return paused_; }
  void end() { ended_ = true; }
  bool ended() const { return ended_; }

  // --- Services.
  Size visibleSize() const { return visible_; }
  std::string assetPath(const std::string& file) const { return pathInFolder(platform_.assetFolder, file); }
  void openUrl(const std::string& url);
  Audio& audio() { return audio_; }
  Graphics& graphics() const { return platform_.graphics; }
  Host& host() const { return platform_.host; }
  Input& input() { return input_; }
  PictureCache& pictures() { return pictures_; }
  Random& random() { return random_; }
  Store& store() const { return platform_.store; }
  Trace& trace() const { return platform_.trace; }

 private:
  friend class Node;

  struct Change {
    enum Kind { kReplace, kReplaceAll, kPush, kPop } kind;
    SceneFactory next;
    double fadeSeconds = 0;
  };

  void destroyLater(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
  bool noteNewAction(Node& node);
  bool replacingAll() const;
  void dispatchInput();
  void advanceScene();
  void collectBusy(Node& node);
  void advanceFade();
  void apply(const Change& change);

  Platform platform_;
  Size visible_;
  Random random_;
  PictureCache pictures_;
  Audio audio_;
  Input input_;
  Stage stage_;
  DrawList frame_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Node>> removed_;
  std::deque<Change> changes_;
  std::vector<Node*> busy_;
  std::vector<Node*> newlyBusy_;
  long ticks_ = 0;
  enum class Fade { kNone, kOut, kIn } fade_ = Fade::kNone;
  long fadeTicks_ = 0;  // the length of each half
  long fadeLeft_ = 0;
  bool advancing_ = false;
  bool paused_ = false;
  bool ended_ = false;
};

// The one director that exists.
Director& director();

}  // namespace daycare
