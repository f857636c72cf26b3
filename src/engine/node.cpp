/*
 * Implements the scene tree: how nodes are owned, ordered, placed and run over time. Children are
 * kept sorted by z, and adopt and release preserve that order as nodes come, go or change z. Each
 * node maps its own space to its parent's, and the chain of these maps leads to the world. Actions
 * and schedules share one list, where stopping an entry only marks it and advanceActions sweeps it
 * out later.
 */
#include "engine/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <typeinfo>
#include <utility>

#include "engine/action_step.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/sprite.h"

namespace daycare {

// An action, or with a name a schedule. It is only marked when it stops, since it may be the one that is
// calling.
struct Node::Running {
  std::string name;
  Action action;
  bool stopped = false;
  bool startedThisTick = false;
};

Node::Node() = default;
Node::~Node() = default;

Sprite& Node::addSprite(const std::string& file, Point at, const Look& look) {
  auto sprite = std::make_unique<Sprite>(file);
  // Arranged before it has a parent, so setZ only stores z and adopt puts the sprite straight into
  // its place.
  sprite->arrange(at, look);
  return static_cast<Sprite&>(adopt(std::move(sprite)));
}

ParticleSystem& Node::addParticles(const std::string& file, Point at, const Look& look) {
  auto& particles = add<ParticleSystem>(file);
  particles.arrange(at, look);
  return particles;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // Finds the place after all children of equal or lower z: among 0, 1, 1, 3 a new 1 goes just
  // before the 3, in front of its equals.
  const auto behind = std::ranges::upper_bound(children_, child->z_, {}, [](auto& node) { return node->z_; });
  return **children_.insert(behind, std::move(child));
}

// The child must be in children_, since the result of the search is used unchecked.
std::unique_ptr<Node> Node::release(Node& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> released = std::move(*found);
  children_.erase(found);
  child.parent_ = nullptr;
  return released;
}

// A node without a parent stays as it is, so a second call does nothing. The subtree is retired
// first, to get no more actions, updates, touches or keys, and is destroyed later because the
// caller may be one of its own callbacks.
void Node::remove() {
  if (parent_ == nullptr) return;
  retire();
  director().destroyLater(parent_->release(*this));
}

void Node::retire() {
  for (auto& running : running_) running->stopped = true;
  updating_ = touchEnabled_ = keysEnabled_ = hasTouch_ = false;
  for (auto& child : children_) child->retire();
}

void Node::arrange(Point at, const Look& look) {
  position_ = at;
  // setZ would move the node in front of its equals even if z stayed the same, so it is called
  // only for a real change.
  if (look.z != z_) setZ(look.z);
  globalZ_ = look.globalZ;
  setScale(look.scale);
  anchor_ = look.anchor.value_or(anchor_);
  setRotation(look.rotation);
  setOpacity(look.opacity);
  flippedX_ = look.flipX;
  visible_ = !look.hidden;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

void Node::setZ(int z) {
  z_ = z;
  // Taking the node out and putting it back restores the order by z.
  if (Node* parent = parent_) parent->adopt(parent->release(*this));
}

namespace {

// Quarter turns come from a table, because the cosine of a rounded pi / 2 is not quite 0. For -90
// degrees the index is (-1 % 4 + 4) % 4 = 3, which gives {0, -1}.
std::pair<float, float> cosineAndSine(float degrees) {
  const float turns = degrees / 90;
  if (turns == std::round(turns)) {
    constexpr std::array<std::pair<float, float>, 4> kRightAngles{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return kRightAngles.at((static_cast<long>(turns) % 4 + 4) % 4);
  }
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Transform Node::transform() const {
  Transform result{.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) {
    // Exact at right angles, where a picture stays upright.
    const auto [cos, sin] = cosineAndSine(rotation_);
    // Positive degrees turn clockwise with y up: at 90, the point (1, 0) maps to (0, -1).
    result = {cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y};
  }
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Puts the anchor on position_, or, for a node placed by its corner, the bottom-left corner it
  // would have unscaled and unturned. With width 100, anchor 0.5 and scale 2, the pivot 50 maps to
  // 100, so the origin is at x - 100, or x - 50 by corner.
  const Point origin = position_ + ((placedByCorner_ ? pivot : Point{}) - result.apply(pivot));
  result.tx = origin.x;
  result.ty = origin.y;
  return result;
}

Transform Node::worldTransform() const {
  return parent_ != nullptr ? parent_->worldTransform() * transform() : transform();
}

Rect Node::box() const {
  const Transform toParent = transform();
  const Rect box = toParent.apply(Rect{{}, size_});
  // A node squeezed flat and turned by 45 degrees would still have an upright box with area; the
  // empty one keeps it from holding the finger.
  return toParent.flattened() ? Rect{box.centre(), {}} : box;
}

// Wraps the box in the parent's space, not the node's own shape, so it can be larger than needed
// when both are turned.
Rect Node::worldBox() const { return parent_ != nullptr ? parent_->worldTransform().apply(box()) : box(); }

bool Node::isUnder(const Touch& touch) const {
  return box().contains(parent_ != nullptr ? parent_->toLocal(touch.location) : touch.location);
}

void Node::start(std::string name, Action action) {
  // Each entry has its own allocation, so the reference held by advance survives when a callback
  // starts another action and the list grows.
  running_.push_back(std::make_unique<Running>(Running{std::move(name), std::move(action)}));
  running_.back()->startedThisTick = director().noteNewAction(*this);
}

// Actions are the entries with an empty name, so this leaves named schedules running.
void Node::stopActions() { unschedule({}); }

bool Node::hasActions() const {
  return std::ranges::any_of(running_,
                             [](auto& running) { return !running->stopped && running->name.empty(); });
}

void Node::schedule(const std::string& name, double interval, Callback callback) {
  schedule(name, interval, interval, std::move(callback));
}

void Node::schedule(const std::string& name, double interval, double firstAfter, Callback callback) {
  unschedule(name);
  // With firstAfter 5 and interval 2, the calls come at about 5, 7 and 9 seconds.
  start(name, sequence(delay(firstAfter), forever(std::move(callback), delay(interval))));
}

void Node::scheduleOnce(const std::string& name, double after, Callback callback) {
  unschedule(name);
  start(name, sequence(delay(after), std::move(callback)));
}

void Node::unschedule(const std::string& name) {
  for (auto& running : running_) running->stopped |= running->name == name;
}

void Node::unscheduleAll() {
  for (auto& running : running_) running->stopped |= !running->name.empty();
}

void Node::advance(Running& running, double seconds) {
  Action::Step::Run run{*this, running.stopped, seconds};
  if (!running.stopped && running.action.step().advance(run)) running.stopped = true;
}

// Both loops count, because callbacks add to the list.
void Node::advanceActions(double seconds) {
  for (std::size_t i = 0; i < running_.size(); ++i) {
    // Entries started this tick are left for beginNewActions, which gives them a first step of
    // zero seconds.
    if (!running_[i]->startedThisTick) advance(*running_[i], seconds);
  }
  std::erase_if(running_, [](auto& running) { return running->stopped; });
}

void Node::beginNewActions() {
  // The count is taken beforehand, so actions started by these first steps are not begun in this
  // pass.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (std::exchange(running_[i]->startedThisTick, false)) advance(*running_[i], 0);
  }
}

void Node::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  // Switching off also gives up a held touch, without onTouchesEnded.
  hasTouch_ &= enabled;
}

Layer::Layer(Point at, const Look& look) {
  setSize(director().visibleSize());
  // Set before arrange, which keeps this anchor unless the look brings its own.
  setAnchor({0.5, 0.5});
  setPlacedByCorner();
  arrange(at, look);
}

ColorLayer::ColorLayer(Color color, int opacity) : Layer({}, {.opacity = opacity}) { setTint(color); }

void ColorLayer::draw(DrawList& list, const Transform& world) const {
  list.add(nullptr, {.corners = DrawList::corners(world, {{}, size()}),
                     .tint = tint(),
                     .opacity = static_cast<std::uint8_t>(opacity())});
}

std::string Scene::className() const {
  const std::unique_ptr<char, void (*)(void*)> spelled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = spelled.get();
  // Cuts off the namespaces: daycare::Menu becomes Menu. Without a colon, npos + 1 wraps to 0 and
  // the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace daycare
