/*
 * Checks after each tick that the game keeps its rules, and throws a Fault at the first one
 * broken. The constructor hooks afterTick() into the child; it reads the new trace lines and hands
 * them to the note functions, then checks the looping sounds. What has happened in a scene is kept
 * in a Visit, a node inside that scene, so it lasts while another scene lies on top and goes when
 * the scene does. The names of the stacked scenes are kept in stack_. letThingsSettle() is for the
 * caller, between bouts of play.
 */
#include "soak/watch.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "soak/scene_facts.h"

namespace daycare {
namespace {

constexpr char kFanfare[] = "ViewComplateSound.mp3";
constexpr char kReward[] = "sound_4.mp3";
constexpr int kTicksToAFrame = 61;
constexpr double kLongestShow = 60;   // for so long the game may keep the child waiting
constexpr double kShortestRound = 5;  // no activity can be played again in less

void require(bool holds, const std::string& otherwise) {
  if (!holds) throw Fault(otherwise);
}

// By family, since the numbers in a name are the child's choice.
void countPictures(const Node& node, Tally& tally) {
  // Returning here leaves out the children as well, so nothing inside a hidden node or the panel
  // is counted.
  if (!node.visible() || node.scaleX() == 0 || dynamic_cast<const SettingPanel*>(&node) != nullptr) return;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  const Rect screen{{}, director().visibleSize()};
  if (sprite != nullptr && sprite->opacity() > 0 && !sprite->worldBox().intersection(screen).empty()) {
    std::string family = sprite->file();
    // "Cup_3.png" and "Cup_12.png" both count as "Cup.png".
    std::erase_if(family, [](char letter) { return letter == '_' || std::isdigit(letter) != 0; });
    ++tally[family];
  }
  for (const auto& child : node.children()) countPictures(*child, tally);
}

}  // namespace

Watch::Watch(Child& child) : child_(child) {
  child_.afterTick = [this] { afterTick(); };
  // Reads what the trace already holds, so that here_ and stack_ are set before the next tick if a
  // scene is in it.
  afterTick();
}

Visit& Watch::visit() {
  for (const auto& node : director().scene()->children()) {
    if (auto* found = dynamic_cast<Visit*>(node.get())) return *found;
  }
  return director().scene()->add<Visit>();
}

void Watch::afterTick() {
  if (director().ended()) {
    require(stack_.back() == kFirstScene, "the game has ended");
    return;
  }
  if (++ticks_ % kTicksToAFrame == 0) director().listForDrawing();  // for the sanitizers' sake
  const auto news = std::span(child_.trace()).subspan(std::exchange(read_, child_.trace().size()));
  if (news.empty()) return;
  // A tick's sounds belong to the scene that ran it, unless that scene has gone since.
  const bool gone = news.back().kind == Trace::Kind::kScene && director().sceneCount() <= stack_.size();
  if (gone || stack_.empty()) here_ = &visit();
  for (const Child::Line& line : news) {
    require(line.kind != Trace::Kind::kMissing, "cannot read " + line.text);
    if (line.kind == Trace::Kind::kScene) noteScene();
    if (line.kind == Trace::Kind::kEvent) noteEvent(line.text);
    if (line.kind != Trace::Kind::kSound) continue;
    here_->sounds.insert(line.text);
    if (line.text == kReward && !gone) ++here_->rewards;
    if (line.text == kFanfare && !gone) noteFanfare();
  }
  checkLoops();
}

void Watch::noteEvent(const std::string& event) {
  if (event.ends_with("MainScreen")) return;
  // noteScene() clears the departure, so two of them without a change of scene between are a
  // fault.
  require(departure_.empty(), "one departure is logged as " + departure_ + " and as " + event);
  departure_ = event;
}

void Watch::noteFanfare() {
  // Even where there are rounds, fanfares at 40 s and 43 s are a fault, while 40 s and 46 s pass.
  const bool nextRound =
      factsOf(stack_.back()).hasRounds && child_.time() - here_->finishedAt > kShortestRound;
  require(!here_->finished() || nextRound, "the activity is completed twice");
  // Only the first fanfare fills the outcome; later rounds leave it as it was.
  if (!here_->finished()) {
    countPictures(*here_->parent(), here_->outcome);
    here_->outcome[kReward] = here_->rewards;
  }
  here_->finishedAt = child_.time();
}

void Watch::noteScene() {
  here_ = &visit();
  departure_.clear();
  // A pop drops the names above, and a push adds an empty one, which the next line fills.
  stack_.resize(director().sceneCount());
  const std::string& top = stack_.back() = child_.scene();
  const std::string below = stack_.size() > 1 ? stack_[stack_.size() - 2] : "";
  // The picker may lie over any scene but itself, and not alone. Any other scene needs exactly its
  // pushedBy below, which is empty for those that must lie alone.
  const bool inPlace = top == kPicker ? !below.empty() && below != kPicker : below == factsOf(top).pushedBy;
  require(inPlace, top + " lies over '" + below + "'");
  // A scene that comes to light again after a pop has begun already and is not checked as fresh.
  if (!std::exchange(here_->begun, true) && below.empty()) checkFreshStart();
}

void Watch::checkFreshStart() {
  const HeadlessSound& sound = child_.sound();
  require(sound.music().empty() || sound.music() == "BabyBGMusic.mp3",
          sound.music() + " goes on from another scene");
  for (const double volume : {sound.musicVolume(), sound.effectsVolume()}) {
    require(app().state.isMusicOn ? volume >= kSwitchedOnVolume : volume == 0,
            "a volume belies the sound switch");
  }
}

void Watch::checkLoops() {
  const std::vector<std::string> loops = child_.sound().loopingEffects();
  for (const std::string& loop : loops) {
    // afterTick() has noted this tick's sounds by now, so a loop that has just begun passes.
    require(here_->sounds.contains(loop), loop + " goes on from another scene");
    require(std::ranges::count(loops, loop) == 1, loop + " loops twice over");
  }
  require(stack_.back() == kPicker || child_.sound().pausedEffects().empty(), "a sound stays paused");
}

void Watch::letThingsSettle() {
  child_.up();
  child_.wait(3);
  child_.waitUntil([this] { return unsettled().empty(); }, kLongestShow);
  // Asked afresh, so that the message names what is wrong now, after 3 s and up to 60 more.
  require(unsettled().empty(), unsettled());
  for (const auto& sprite : child_.sprites()) {
    // An infinite or undefined coordinate makes the sum so too, so one test covers both.
    require(std::isfinite(sprite.box.centre().x + sprite.box.centre().y), sprite.file + " is nowhere");
  }
}

std::string Watch::unsettled() const {
  if (director().ended()) return "";
  if (director().changingScene()) return "the change of scene never ends";
  if (!director().input().enabled()) return "input stays switched off";
  // While the quit dialog is up, the locks below are expected, so this must come before them.
  if (app().state.IsQuitBool)
    return child_.sees("QuitBtn_2.png") ? "" : "deaf for a dialog that is not there";
  ActivityScene* activity = child_.activity();
  if (activity == nullptr) return "";
  if (!activity->takesTouches()) return "touches stay locked";
  if (activity->gestures().underWay()) return "something stays in her hand";
  const bool excused = factsOf(child_.scene()).waitsWithoutPanel && child_.hint();
  if (!child_.sees("SettingItem1.png") && !excused) return "the panel stays hidden";
  for (const auto& sprite : child_.sprites()) {
    // The proxy must be out of sight once no gesture is under way.
    if (sprite.node == &activity->proxy()) return sprite.file + " hangs in the air";
  }
  return "";
}

}  // namespace daycare
