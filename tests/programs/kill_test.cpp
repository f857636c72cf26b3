// The whole game in a process that is killed while a child goes in and out of an activity.

#include <gtest/gtest.h>

#include "engine/store.h"
#include "programs/process.h"
#include "support/child.h"

namespace daycare {
namespace {

std::string tapOn(Child& child, const std::string& file) {
  const Point at = child.middle(child.sees(file).value());
  child.tap(at);
  return numbered("down %d %d\nup\n", static_cast<int>(at.x), static_cast<int>(at.y));
}

std::string inAndOutOfThePotty() {
  Child child({.start = "NewLevelScreen"});
  child.wait(2);
  std::string script = "wait 2\n" + tapOn(child, "LS_Levels_4.png");
  child.wait(2.5);
  child.back();
  child.wait(1);
  return script + "wait 2.5\nback\nwait 1\n" + tapOn(child, "QuitBtn_1.png") + "wait 0.5\n";
}

int startsIn(const std::string& output) {
  int starts = 0;
  for (std::size_t at = 0; (at = output.find("level_start_", at)) != std::string::npos; ++at) ++starts;
  return starts;
}

TEST(Kill, AtAnyMomentKeepsEveryPlayThatHadBegun) {
  const ScratchFolder folder;
  std::string script;
  for (const std::string visit = inAndOutOfThePotty(); script.size() < 5'000'000;) script += visit;
  folder.write("script", script);

  Random dice(1);
  int saved = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    Process game(folder, "replay --data data --start NewLevelScreen <script");
    // In every third round the blow comes during the launch.
    ASSERT_TRUE(
        game.waitUntil([&] { return startsIn(game.out()) >= round % 3; }, std::chrono::milliseconds(1)));
    std::this_thread::sleep_for(std::chrono::microseconds(dice.between(0, 30'000)));
    game.kill();
    ASSERT_EQ(game.errors(), "");

    // A play is counted at the tap, a moment before it is announced.
    const int announced = saved + startsIn(game.out());
    const Store found(folder / "data/progress.toml");
    saved = found.getInt("LevelPlay4");
    ASSERT_TRUE(saved == announced || saved == announced + 1) << saved << " saved, " << announced << " begun";
    ASSERT_TRUE(saved == 0 || (found.getBool("isMusicOn") && found.getInt("Ispos_4") == 4));
    ASSERT_FALSE(std::filesystem::exists(folder / "data/progress.toml.damaged"));
    // The draft of a save that was cut short is cleared at the next start.
    const auto isDraft = [](const auto& entry) {
      return entry.path().filename().string().starts_with("progress.toml.new-");
    };
    std::error_code notYet;
    ASSERT_LE(std::count_if(std::filesystem::directory_iterator(folder / "data", notYet), {}, isDraft), 1);
  }
}

}  // namespace
}  // namespace daycare
