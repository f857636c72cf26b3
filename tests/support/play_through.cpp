/*
 * Keeps the list of play-throughs and drives them. The loop finds the one for the running scene,
 * closes overlays, hesitates, lets it make one move and looks again until the condition holds or
 * time runs out.
 */
#include "support/play_through.h"

#include "shell/application.h"

namespace daycare {
namespace {

constexpr double kPatienceSeconds = 600;

std::vector<const PlayThrough*>& registry() {
  // Made at first use, because play-throughs at namespace scope in other files register before
  // main, in no fixed order among files.
  static std::vector<const PlayThrough*> playThroughs;
  return playThroughs;
}

}  // namespace

PlayThrough::PlayThrough(std::string scene, Move move, PlayWays ways)
    : scene(std::move(scene)), move(move), ways(std::move(ways)) {
  // The address is kept and never taken out, so the object has to live as long as the list is
  // used.
  registry().push_back(this);
}

const std::vector<const PlayThrough*>& PlayThrough::all() { return registry(); }

const PlayThrough* PlayThrough::of(const std::string& scene) {
  for (const PlayThrough* playThrough : registry()) {
    if (playThrough->scene == scene) return playThrough;
  }
  return nullptr;
}

const Hinted* armedAmong(const Child& child, std::span<const Hinted> things) {
  for (const Hinted& thing : things) {
    if (child.armed(thing.file, thing.tag)) return &thing;
  }
  return nullptr;
}

bool closeOverlay(Child& child) {
  const bool picker = child.scene() == "PlayareaPopupLevel";
  // True is answered even if the close button is not seen, so a caller tries again on its next
  // turn.
  if (!picker && !app().state.IsQuitBool) return false;
  child.wait(0.6);
  if (const auto close = child.sees(picker ? "SettingItem5.png" : "QuitBtn_2.png"))
    child.tap(child.middle(*close));
  child.wait(0.6);
  return true;
}

bool playUntil(Child& child, const std::function<bool()>& done) {
  const double deadline = child.time() + kPatienceSeconds;
  while (!done() && child.time() < deadline && !director().ended()) {
    // A sub-scene without a play-through of its own is played by that of the activity that pushed it.
    const PlayThrough* playThrough = nullptr;
    for (auto line = child.trace().rbegin(); line != child.trace().rend() && playThrough == nullptr; ++line) {
      if (line->kind == Trace::Kind::kScene) playThrough = PlayThrough::of(line->text);
    }
    if (!closeOverlay(child) && playThrough != nullptr && child.mayTouch()) {
      if (child.waitUntil(done, child.hesitation())) break;
      // Asked again, because the scene may have stopped taking touches during the hesitation.
      if (child.mayTouch()) playThrough->move(child);
    }
    child.waitUntil(done, 0.25);
  }
  return done();
}

bool playToTheEnd(Child& child) {
  // Starting at the present end leaves out earlier fanfares; the position moves on, so each entry
  // is read once.
  std::size_t read = child.trace().size();
  bool fanfare = false;
  return playUntil(child, [&] {
    for (; read < child.trace().size(); ++read)
      fanfare |= child.trace()[read].text == "ViewComplateSound.mp3";
    return fanfare;
  });
}

}  // namespace daycare
