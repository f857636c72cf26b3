/*
 * Plays the game through a scripted child while a frame meter, hooked to the child's ticks, times
 * it. Each stretch of play first names the row that its frames count towards and how many ordinary
 * frames go by for each one painted. After takeRows the meter still points at a row that was
 * taken, so a new row has to be named before the next tick; the public methods all begin that way.
 */
#include "bench/day.h"

#include <stdexcept>

#include "app/scenes.h"
#include "shell/activity_order.h"
#include "shell/loading_scene.h"
#include "support/play_through.h"

namespace daycare::bench {
namespace {

// The message carries the scene and the last step, so steps are set before anything that may get
// stuck.
void require(bool done, const Child& child) {
  if (!done) throw std::runtime_error("stuck in " + child.scene() + " after: " + child.currentStep());
}

}  // namespace

Day::Day(sdl::Renderer& renderer, SoundDevice& sound, Size window)
    : child_({.window = window, .graphics = &renderer, .sound = &sound}),
      meter_(child_, renderer, window.width * window.height) {}

void Day::record(const std::string& row, int oneIn) {
  // A known name goes on filling its row, so "menus" gathers many visits. The meter keeps a
  // pointer to the row, which a deque leaves valid as it grows.
  const auto known = std::ranges::find(rows_, row, &Row::name);
  meter_.record(known != rows_.end() ? *known : rows_.emplace_back(row), oneIn);
}

void Day::tap(const std::string& button, double thenWait) {
  // Must succeed before the button's place is read from the optional below.
  require(child_.waitUntil([&] { return child_.sees(button).has_value(); }, 30), child_);
  child_.tap(child_.middle(*child_.sees(button)));
  child_.wait(thenWait);
}

// Goes straight to the activity, past the list. It ticks once, so the row must be named before the
// call.
void Day::open(std::string_view activity) {
  child_.forgetTrace();
  child_.step("opening");
  chooseActivity(sceneNamed(activity).activityId);
  ReplaceView();
  child_.tick();
}

void Day::arrive(int oneIn) {
  record("menus", oneIn);
  child_.step("launch");
  child_.wait(25);
  child_.step("home");
  tap("MainScreenPlayBtn.png", 3.2);
  child_.step("choosing a girl");
  tap("MainScreenGirl_2_1.png", 4);
  require(child_.scene() == "NewLevelScreen", child_);
}

void Day::playRound(int oneIn) {
  for (const SceneEntry& entry : allScenes()) {
    if (entry.activityId == 0) continue;
    record(std::string(entry.name), oneIn);
    open(entry.name);
    require(playToTheEnd(child_), child_);
    child_.step("the end");
    child_.wait(3);
    child_.step("picker");
    tap("More_AppBtn_1.png", 1.5);
    require(child_.scene() == "PlayareaPopupLevel" && closeOverlay(child_), child_);
    child_.step("quit dialog");
    child_.back();
    require(closeOverlay(child_), child_);

    // From here the time belongs to the loading scene and no longer to the activity.
    record("menus", oneIn);
    child_.step("loading");
    director().replaceAllScenes(NewLodingScreen::createScene);
    child_.wait(3);
  }
}

void Day::playCloseUps(int scrollingOneIn) {
  scrollWardrobe(scrollingOneIn);
  throwConfetti();
}

void Day::scrollWardrobe(int oneIn) {
  constexpr int kLists = 6;
  constexpr int kFlicks = 4;  // to the end of the longest
  record("wardrobe opening", 1);
  open("DressupView");
  child_.wait(1);
  // The way to the first thumbnail is not of interest, so it goes to a row that takeRows never
  // returns. The opening's row is resumed once the thumbnail shows.
  meter_.record(unlisted_, kRarely);
  require(playUntil(child_, [&] { return child_.sees("DressupViewThumb_1.png").has_value(); }), child_);
  record("wardrobe opening", 1);
  child_.wait(1);

  for (int list = 1; list <= kLists; ++list) {
    record("wardrobe scrolling", oneIn);
    child_.step(numbered("list %d", list));
    tap(numbered("DressupViewThumb_%d.png", list), 1.6);
    for (int flick = 0; flick < kFlicks; ++flick) child_.drag({555, 800}, {555, 300}, 0.15);
  }
}

void Day::throwConfetti() {
  meter_.record(unlisted_, kRarely);
  open("KidsParty");
  child_.wait(2);
  // These five are started off the record; the sixth is held back so that recording begins just
  // before it joins them.
  for (const int effect : {1, 2, 4, 5, 6}) tap(numbered("KidsPartyPanelThumb_%d.png", effect), 2);
  record("party confetti", 1);
  child_.step("all effects at once");
  constexpr int kCannon = 3;
  tap(numbered("KidsPartyPanelThumb_%d.png", kCannon), 5);
}

}  // namespace daycare::bench
