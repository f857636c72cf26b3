/*
 * Checks the replay commands at two levels: playScript runs in-process on a small scene whose
 * output is known to the last line, and the built program runs in a shell, for its options, files
 * and exit status. The shell runs of one test share a scratch folder, so a later run overwrites
 * what an earlier one left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/engine.h"
#include "fixtures/screenshot.h"
#include "programs/command.h"
#include "replay/script.h"
#include "shell/screen_fit.h"

namespace daycare {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// An icon that follows the finger, among a hidden, a clear and a far-off one.
class Playground : public Scene {
 public:
  Playground() {
    icon_.setTag(10);
    layer_.addSprite("AppIcon.png", {320, 568}, {.hidden = true});
    layer_.addSprite("AppIcon.png", {320, 568}, {.opacity = 0});
    layer_.addSprite("AppIcon.png", {100000, 100000});
    setTouchEnabled(true);
    setKeysEnabled(true);
  }

 private:
  bool onTouchesBegan(const Touch&) override { return true; }
  void onTouchesMoved(const Touch& touch) override { icon_.setPosition(layer_.toLocal(touch.location)); }
  void onTouchesEnded(const Touch&) override { playSound("ButtonTap.mp3"); }
  void onKeyReleased(Key) override { playSound("absent.mp3"); }

  // Declared before icon_, whose initializer uses it. The icon is thus added before the sprites of
  // the constructor, and is listed first.
  Layer& layer_ = add<Layer>(layerOffset());
  Sprite& icon_ = layer_.addSprite("AppIcon.png", {}, {.opacity = 200});
};

TEST(Replay, WritesTheSameExactLinesAtAnySize) {
  for (const Size window : {Size{640, 1136}, Size{1080, 2340}, Size{1536, 2048}}) {
    Driver game({.window = window, .scene = [] { return std::make_unique<Playground>(); }});
    // Comments, a blank line, a carriage return and a last line without a newline must all be
    // accepted.
    std::istringstream commands(
        "# a comment\n\nwait 0.5  # another\ndown 1 1\nmove 200.5 300\r\nup\n"
        "background\nwait 9\nforeground\nback\nsprites");
    std::ostringstream out;
    playScript(game, commands, out);
    // Down, move, up and back each take a sixtieth of a second: up plays its sound at 0.5 + 2/60 =
    // 0.533, back comes at 0.550 and the end at 0.567. The 9 seconds in the background do not
    // count. The icon is 256 wide, so its left edge is 200.5 - 128 = 72.5. The clear sprite is
    // listed, the hidden and the far-off one are not.
    EXPECT_EQ(out.str(),
              "0.000\tjava\tShow_Level_call\n"
              "0.000\tjava\tShow_Level_call\n"
              "0.000\tmusic\tBabyBGMusic.mp3\n"
              "0.000\tscene\tPlayground\n"
              "0.533\tsound\tButtonTap.mp3\n"
              "0.550\tmissing\tabsent.mp3\n"
              "0.567\tsprite\tAppIcon.png\t72.5\t172.0\t328.5\t428.0\t200\t10\n"
              "0.567\tsprite\tAppIcon.png\t192.0\t440.0\t448.0\t696.0\t0\t0\n"
              "0.567\tend\n");
  }
}

TEST(Replay, PlaysFromLaunchToTheHomeScreenTheSameEveryTime) {
  const ScratchFolder folder;
  const std::string script = "wait 24\nshot home screen.png\nsprites\n";
  const Outcome first = runIn(folder, "replay --size 300x400 --seed 5", script);
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_THAT(first.out, HasSubstr("0.000\tscene\tlodingScreenStart\n"));
  EXPECT_THAT(first.out, HasSubstr("22.500\tscene\tMainScreen\n"));
  EXPECT_EQ(Screenshot(folder / "home screen.png").size(), Size(300, 400));

  // Read now, as the next run writes its shot over this one.
  const std::string picture = contentsOf(folder / "home screen.png");
  EXPECT_EQ(runIn(folder, "replay --size 300x400 --seed 5 --data kept", script).out, first.out);
  EXPECT_TRUE(contentsOf(folder / "home screen.png") == picture);
  EXPECT_THAT(contentsOf(folder / "kept/progress.toml"), HasSubstr("FirstTimeRateUs = true"));
}

TEST(Replay, RefusesBadCommandsAndOptionsWithStatusTwo) {
  const ScratchFolder folder;
  const auto expectRefused = [](const Outcome& outcome, const std::string& complaint) {
    EXPECT_EQ(outcome.status, 2) << complaint;
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
  };
  for (const std::string command :
       {"jump", "wait", "wait -1", "wait nan", "wait 1e999", "down 1", "move 1 2x", "up 3", "shot",
        "shot no/such/folder.png", "shot /dev/full"}) {
    SCOPED_TRACE(command);
    expectRefused(runIn(folder, "replay", "# one\nwait 0\n" + command + "\nsprites\n"), "line 3: ");
  }
  // The shell turns '' into an empty argument. 18446744073709551616 is 2^64, one more than 64 bits
  // hold; the check after the loop takes the greatest that fits.
  const struct {
    const char* options;
    const char* complaint;
  } kBadOptions[] = {
      {"--size 640", "640x1136"},
      {"--size 0x0", "640x1136"},
      {"--girl 5", "--girl"},
      {"--start Nowhere", "MainScreen"},
      {"--start ''", "--start"},
      {"--data ''", "--data"},
      {"--seed -1", "--seed"},
      {"--seed ''", "--seed"},
      {"--seed 18446744073709551616", "--seed"},
      {"--seed 0x5", "--seed"},
      {"--fast", "--fast"},
  };
  for (const auto& [options, complaint] : kBadOptions) {
    SCOPED_TRACE(options);
    expectRefused(runIn(folder, "replay "s + options), complaint);
  }
  EXPECT_EQ(runIn(folder, "replay --seed 18446744073709551615").status, 0);
}

}  // namespace
}  // namespace daycare
