#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace daycare {

class DrawList;
class ParticleSystem;
class Sprite;

// How a new node looks, beyond its place: addSprite("Ball.png", {553, 390}, {.z = 2, .hidden = true}).
struct Look {
  int z = 0;
  int globalZ = 0;
  double scale = 1;
  std::optional<Point> anchor;
  double rotation = 0;
  int opacity = 255;
  bool flipX = false;
  bool hidden = false;
};

// A thing in a scene: it has a place, owns its children, runs actions and may listen to the finger.
class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- The tree.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  Sprite& addSprite(const std::string& file, Point at, const Look& look = {});
  // The particles wait, stopped, until they are restarted.
  ParticleSystem& addParticles(const std::string& file, Point at = {}, const Look& look = {});
  // Takes the node out of the scene at once; it is destroyed when the tick ends.
  void remove();
  // Hands the node to another parent, with its children, its actions and its position as they are.
  void setParent(Node& parent) { parent.adopt(parent_->release(*this)); }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }  // back to front

  // --- Place and look.
  void arrange(Point at, const Look& look = {});
  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  Size size() const { return size_; }
  Point centre() const { return size_.centre(); }  // in its own space: where a centred child goes
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(double scale) { scale_ = {scale, scale}; }
  void setScale(double x, double y) { scale_ = {x, y}; }
  float rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = static_cast<float>(degrees); }
  bool flippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);  // clamped to 0..255
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  int z() const { return z_; }
  void setZ(int z);
  int globalZ() const { return globalZ_; }
  void setGlobalZ(int globalZ) { globalZ_ = globalZ; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // --- Space.
  Transform transform() const;       // from its own space to its parent's
  Transform worldTransform() const;  // from its own space to the world
  Rect box() const;                  // in its parent's space, whether it is shown or not
  Rect worldBox() const;
  Point toLocal(Point world) const { return worldTransform().undo(world); }
  Point toWorld(Point local) const { return worldTransform().apply(local); }
  // Whether its box holds the finger, whether it is shown or not.
  bool isUnder(const Touch& touch) const;

  // --- Actions. The steps of one call run one after another; several calls run side by side.
  template <std::convertible_to<Action>... Steps>
  void run(Steps... steps) {
    start({}, sequence(std::move(steps)...));
  }
  void stopActions();
  bool hasActions() const;

  // --- Schedules. They are not actions: stopActions leaves them. A name that is in use starts afresh.
  void schedule(const std::string& name, double interval, Callback callback);
  void schedule(const std::string& name, double interval, double firstAfter, Callback callback);
  void scheduleOnce(const std::string& name, double after, Callback callback);
  void unschedule(const std::string& name);
  void unscheduleAll();

  // --- Input, for nodes that switch it on.
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
  void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
  // True from the touch that it claimed until that touch ends or is taken from it.
  bool hasTouch() const { return hasTouch_; }

 protected:
  // Answers whether the node claims the touch, and so gets its moves and its end.
  virtual bool onTouchesBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchesMoved(const Touch& /*touch*/) {}
  virtual void onTouchesEnded(const Touch& /*touch*/) {}
  virtual void onKeyReleased(Key /*key*/) {}

  // Called every tick, after the node's actions, once setUpdating(true) has asked for it.
  virtual void update(double /*seconds*/) {}
  void setUpdating(bool updating) { updating_ = updating; }

  virtual void draw(DrawList& /*list*/, const Transform& /*world*/) const {}
  void setSize(Size size) { size_ = size; }
  void setPlacedByCorner() { placedByCorner_ = true; }
  void setClipsChildren() { clipsChildren_ = true; }

 private:
  friend class Director;
  friend class Input;
  friend class Stage;
  struct Running;

  Node& adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> release(Node& child);
  void retire();
  void start(std::string name, Action action);
  void advanceActions(double seconds);
  void beginNewActions();
  void advance(Running& running, double seconds);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Running>> running_;
  Point position_;
  Size size_;
  Point anchor_;
  Point scale_{1, 1};
  float rotation_ = 0;
  int opacity_ = 255;
  int z_ = 0;
  int globalZ_ = 0;
  int tag_ = 0;
  Color tint_;
  bool visible_ = true;
  bool flippedX_ = false;
  bool placedByCorner_ = false;
  bool clipsChildren_ = false;
  bool updating_ = false;
  bool touchEnabled_ = false;
  bool swallowsTouches_ = false;
  bool keysEnabled_ = false;
  bool hasTouch_ = false;
};

// As large as the visible area, placed by its bottom-left corner, scaled about its centre.
class Layer : public Node {
 public:
  explicit Layer(Point at = {}, const Look& look = {});
};

class ColorLayer : public Layer {
 public:
  ColorLayer(Color color, int opacity);

 protected:
  void draw(DrawList& list, const Transform& world) const override;
};

// The root of everything on one screen. Its constructor builds the screen.
class Scene : public Layer {
 public:
  std::string className() const;
  // Another scene has come over this one, which stands still until it is on top again.
  virtual void covered() {}
  virtual void uncovered() {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

}  // namespace daycare
