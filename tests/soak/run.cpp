/*
 * Plays one run: draws a game from the seed, brings it to the wanted scene, makes mischief there,
 * then finishes an activity properly and goes on to the next. A Watch checks the game all the
 * while, and whatever goes wrong is thrown, to be reported by play(). Last of all, the pictures
 * and rewards counted at the fanfare are compared with those of well-behaved children.
 */
#include "soak/run.h"

#include <filesystem>
#include <iostream>

#include "shell/activity_order.h"
#include "shell/activity_picker.h"
#include "soak/scene_facts.h"
#include "soak/toddler.h"
#include "soak/watch.h"
#include "support/play_through.h"
#include "support/ways.h"

namespace daycare {
namespace {

constexpr int kGoodChildren = 40;

struct Finish {
  Driver::Options game;
  Tally outcome;
};

// A scene that is only ever pushed is reached through one that pushes it.
std::string firstScene(const Run& run) {
  if (run.scene == kPicker) return PlayThrough::all()[run.seed % PlayThrough::all().size()]->scene;
  // ShupView, for one, starts in MakingFoodView, and reach() plays on from there until it opens.
  const std::string_view host = factsOf(run.scene).pushedBy;
  return host.empty() ? run.scene : std::string(host);
}

// The child comes to a screen from some activity, which she may have finished.
SceneFactory afterSomeActivity(SceneFactory create, Random& dice) {
  // The dice are thrown once, when the factory is made, so calling it later or again throws
  // nothing and gives the same past.
  return [create, position = dice.between(1, Total_Level), finished = dice.between(0, 1) == 1] {
    app().state.which_phase = position;
    app().state.LeftByNextButton = finished;
    setViewDone(position, finished);
    return create();
  };
}

Driver::Options drawGame(const Run& run, Random& dice) {
  // Braced initialisers are evaluated in the order written, so the throws keep their order and a
  // seed keeps its game.
  Driver::Options game{.window = kScreens[dice.between(0, 2)],
                       .seed = run.seed,
                       .girl = dice.between(1, 4),
                       .start = firstScene(run)};
  const SceneEntry& entry = sceneNamed(game.start);
  if (entry.activityId == 0 && entry.name != kFirstScene) game.scene = afterSomeActivity(entry.create, dice);
  return game;
}

void reach(Child& child, const std::string& scene) {
  if (scene == kPicker) director().pushScene(PlayareaPopupLevel::createScene);
  const auto there = [&] { return child.scene() == scene; };
  if (!child.waitUntil(there, 1) && !playUntil(child, there)) throw Fault(scene + " never opens");
}

// Answers the events that are left if she has ended the game, as the back key may.
int makeMischief(Child& child, Watch& watch, Random& dice, int events) {
  Toddler toddler(child, dice.between(0, 1 << 30), /*mayLeave=*/dice.between(1, 3) == 1);
  if (dice.between(0, 1) == 1) toddler.playFor(dice.fraction() * 90);
  // The last act may overshoot, so the answer can be below zero. It is above zero only if the game
  // has ended early.
  while (events > 0 && !director().ended()) {
    events -= toddler.act();
    if (dice.between(1, 60) == 1) watch.letThingsSettle();
  }
  return events;
}

Finish finishAndGoOn(Child& child, Watch& watch, Driver::Options game) {
  watch.letThingsSettle();
  if (!findAnActivity(child)) throw Fault("no way leads to an activity");
  // A scene pushed on top has a Visit of its own, so only a lone scene is asked whether it is
  // finished.
  const auto finished = [] { return director().sceneCount() == 1 && Watch::visit().finished(); };
  if (!playUntil(child, finished)) throw Fault("stuck after \"" + child.currentStep() + "\"");
  // The good children start directly in the activity that was finished, not where this run began.
  game.start = child.scene();
  game.scene = {};
  // The tally is copied now, because the Visit that holds it goes away with its scene when the
  // next button is pressed.
  const Finish finish{game, Watch::visit().outcome};

  watch.letThingsSettle();
  if (!playUntil(child, finished) || !pressNext(child)) throw Fault("the next button leads nowhere");
  if (!findAnActivity(child)) throw Fault("the next activity never opens");
  return finish;
}

// A step that has run twice gives itself away by its reward, and a thing that was left hidden or astray by
// the final picture. Some activities draw their steps by lot, so several well-behaved children are asked.
void compareWithGoodChildren(Finish finish) {
  if (factsOf(finish.game.start).freePlay) return;
  std::optional<Tally> odd;
  for (int asked = 0; asked < kGoodChildren; ++asked, ++finish.game.seed) {
    Child child(finish.game);
    const Watch watch(child);
    playToTheEnd(child);
    Tally& usual = Watch::visit().outcome;
    if (!odd) {
      odd = finish.outcome;
      // Pictures that only the good child has are entered as 0, so that a missing one counts as
      // odd too. With 2 Cup against 1 Cup and 1 Ball, both Cup 2 and Ball 0 stay odd.
      for (const auto& [file, count] : usual) odd->try_emplace(file, 0);
    }
    // Each count needs just one child who agrees, and different children may clear different
    // pictures. A picture absent from this child's tally reads as 0.
    std::erase_if(
        *odd, [&](const auto& each) { return usual[each.first] == each.second || mayDiffer(each.first); });
    if (odd->empty()) return;
  }
  std::string counts;
  for (const auto& [file, count] : *odd) counts += numbered(" %d of ", count) + file;
  throw Fault(finish.game.start + " ends with" + counts + ", as for no good child");
}

void printTraceOf(const Child& child) {
  for (const Child::Line& line : child.trace()) std::cout << line.time << '\t' << line.text << '\n';
}

std::string leaveScreenshot(Child& child, const Run& run) {
  // Scene and seed are both in the name, so runs side by side do not overwrite each other's
  // pictures.
  const auto file = std::filesystem::temp_directory_path() /
                    ("soak-" + run.scene + "-" + std::to_string(run.seed) + ".png");
  child.shot(file);
  return file;
}

}  // namespace

// Many short runs and a few long ones.
int Run::events() const { return 25 << Random(seed).between(0, 6); }

bool Run::play(bool printTrace) const {
  // events() seeds its dice with the seed itself; the complement gives this game other throws.
  Random dice(~seed);
  const Driver::Options game = drawGame(*this, dice);
  std::optional<Child> child;
  try {
    std::optional<Finish> finish;
    // If mischief ends the game with 120 events left, the same game is launched again and gets
    // those 120. The dice go on, so the mischief differs.
    for (int left = events(); !finish;) {
      Watch watch(child.emplace(game));
      reach(*child, scene);
      left = makeMischief(*child, watch, dice, left);
      if (!director().ended()) finish = finishAndGoOn(*child, watch, game);
    }
    if (printTrace) printTraceOf(*child);
    // The game is closed before the good children open theirs. A fault in the comparison is
    // therefore reported without scene or screenshot.
    child.reset();
    compareWithGoodChildren(*finish);
    return true;
  } catch (const std::exception& fault) {
    std::string report = fault.what();
    if (child) {
      if (printTrace) printTraceOf(*child);
      report += ", in " + child->scene() + " at " + std::to_string(child->time()) + " s; see " +
                leaveScreenshot(*child, *this);
    }
    std::cerr << report + '\n';
    return false;
  }
}

}  // namespace daycare
