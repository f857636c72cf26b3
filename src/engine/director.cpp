/*
 * Runs the game tick by tick: input, then the current scene's actions and updates, then the fade,
 * then scene changes, then the store. Requests for another scene only join the changes_ queue and
 * are carried out once the scene has had its turn. A change with a fade waits at the front of the
 * queue until the screen is dark.
 */
#include "engine/director.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/store.h"

namespace daycare {
namespace {

Director* current = nullptr;

// The width alone will do, as visibleArea keeps the window's proportions.
double pixelsPerUnit(Size window, Size visible) { return window.width / visible.width; }

}  // namespace

// Keeps the whole design in view and extends the side on which the window has room: a design of
// 400 by 300 in a window of 800 by 400 gives 600 by 300.
Size visibleArea(Size design, Size window) {
  const double width = window.width;
  const double height = window.height;
  if (design.width * height >= design.height * width) return {design.width, design.width * height / width};
  return {design.height * width / height, design.height};
}

Director& director() { return *current; }

Director::Director(const Platform& platform, Size design)
    : platform_(platform),
      visible_(visibleArea(design, platform.window)),
      random_(platform.seed),
      pictures_(platform.assetFolder, densityFor(pixelsPerUnit(platform.window, visible_)), platform.trace),
      audio_(platform.assetFolder, platform.sound, platform.trace) {
  // A throw here skips the destructor, so current still points to the first game.
  if (current != nullptr) throw std::logic_error("only one game can run at a time");
  current = this;
}

Director::~Director() {
  // The scenes go while current is still set, so that their destructors can call director().
  dropAllScenes();
  audio_.stopAllEffects();
  audio_.stopMusic();
  store().save();
  current = nullptr;
}

void Director::replaceScene(SceneFactory next, double fadeSeconds) {
  changes_.push_back({Change::kReplace, std::move(next), fadeSeconds});
}

void Director::replaceAllScenes(SceneFactory next, double fadeSeconds) {
  changes_.push_back({Change::kReplaceAll, std::move(next), fadeSeconds});
}

void Director::pushScene(SceneFactory next) {
  if (!replacingAll()) changes_.push_back({Change::kPush, std::move(next)});
}

void Director::popScene() {
  if (!replacingAll()) changes_.push_back({Change::kPop});
}

// A scene that is being left may still ask for a push or a pop in its last tick, which would hit its
// successor.
bool Director::replacingAll() const {
  return !changes_.empty() && changes_.back().kind == Change::kReplaceAll;
}

void Director::dropAllScenes() {
  while (!scenes_.empty()) scenes_.pop_back();
  removed_.clear();
}

void Director::tick() {
  if (paused_ || ended_) return;
  dispatchInput();
  ++ticks_;
  // A scene that is fading out stands still, so that it cannot ask for a second change.
  if (scene() != nullptr && fade_ != Fade::kOut) advanceScene();
  // Waits until advanceScene is done, as that works through bare pointers to nodes.
  removed_.clear();
  advanceFade();
  changeScenesNow();
  store().saveIfFlushed();
}

void Director::dispatchInput() {
  for (const Input::Event& event : std::exchange(input_.queue_, {})) {
    if (scene() != nullptr && !changingScene()) input_.dispatch(*scene(), event);
  }
}

void Director::advanceScene() {
  busy_.clear();
  // Listed beforehand, since actions and updates may change the very tree that is being walked.
  collectBusy(*scene());
  advancing_ = true;
  for (Node* node : busy_) {
    node->advanceActions(kTickSeconds);
    if (node->updating_) node->update(kTickSeconds);
  }
  // What callbacks have started gets none of this tick's time, but its steps of no length run now.
  while (!newlyBusy_.empty()) {
    for (Node* node : std::exchange(newlyBusy_, {})) node->beginNewActions();
  }
  advancing_ = false;
}

void Director::collectBusy(Node& node) {
  if (node.updating_ || !node.running_.empty()) busy_.push_back(&node);
  for (const auto& child : node.children_) collectBusy(*child);
}

bool Director::noteNewAction(Node& node) {
  if (advancing_) newlyBusy_.push_back(&node);
  return advancing_;
}

void Director::advanceFade() {
  if (fade_ == Fade::kNone || --fadeLeft_ > 0) return;
  if (fade_ == Fade::kIn) {
    fade_ = Fade::kNone;
    return;
  }
  fade_ = Fade::kIn;
  fadeLeft_ = fadeTicks_;
  // The change at the front is the one that began this fade. With its fade set to 0,
  // changeScenesNow applies it in this same tick instead of darkening again.
  changes_.front().fadeSeconds = 0;
}

void Director::changeScenesNow() {
  while (!changes_.empty() && fade_ != Fade::kOut) {
    if (scene() != nullptr) Input::dropTouch(*scene());
    // At 60 ticks a second a fade of 1 s gives 30 ticks out and 30 in.
    const long halfFade = std::lround(changes_.front().fadeSeconds / 2 / kTickSeconds);
    if (halfFade > 0) {
      fade_ = Fade::kOut;
      fadeTicks_ = fadeLeft_ = halfFade;
      return;
    }
    // Off the queue before it is applied: making the next scene may queue another change, and
    // apply takes a queue that is not empty to mean that this scene is passed over.
    const Change change = std::move(changes_.front());
    changes_.pop_front();
    apply(change);
  }
}

void Director::apply(const Change& change) {
  // With two scenes stacked, a pop destroys the upper and uncovers the lower, while a replace
  // tells the lower nothing. The old scene is gone before next() makes the new one.
  if (change.kind == Change::kPush && !scenes_.empty()) scenes_.back()->covered();
  if (change.kind != Change::kPush && !scenes_.empty()) scenes_.pop_back();
  if (change.kind == Change::kPop && !scenes_.empty()) scenes_.back()->uncovered();
  if (change.kind == Change::kReplaceAll) dropAllScenes();
  if (change.kind == Change::kReplace || change.kind == Change::kReplaceAll) audio_.stopLoopingEffects();
  input_.setEnabled(true);
  if (change.next) scenes_.push_back(change.next());
  // The pictures that only the scene left behind showed go with it, textures and all, so that the next
  // scene has their memory and their room in the atlas.
  if (change.kind != Change::kPush) pictures_.purge();

  if (!changes_.empty()) return;  // this scene never gets to run
  if (scene() != nullptr) {
    trace().record(Trace::Kind::kScene, scene()->className());
  } else {
    end();
  }
}

const DrawList& Director::listForDrawing() {
  frame_.start(visible_);
  if (scene() != nullptr) stage_.draw(*scene(), frame_);
  if (fade_ != Fade::kNone) {
    const Rect everything{{}, visible_};
    // With 10 ticks left of 30, fading out gives 20 and an opacity of 170, fading in gives 10 and
    // 85.
    const long dark = fade_ == Fade::kIn ? fadeLeft_ : fadeTicks_ - fadeLeft_;
    frame_.setClip(everything);
    frame_.add(nullptr, {.corners = DrawList::corners({}, everything),
                         .tint = kBlack,
                         .opacity = static_cast<std::uint8_t>(255 * dark / fadeTicks_)});
  }
  return frame_;
}

void Director::pause() {
  paused_ = true;
  // Ticks do nothing while paused, so the one in tick would not be reached.
  store().save();
}

void Director::resume() {
  if (!std::exchange(paused_, false)) return;
  input_.queue_.clear();
  input_.touchCancel();
}

void Director::openUrl(const std::string& url) {
  if (host().openUrl(url)) trace().record(Trace::Kind::kUrl, url);
}

}  // namespace daycare
