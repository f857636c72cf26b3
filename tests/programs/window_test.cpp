// The real program, on a real X server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store.h"
#include "programs/command.h"
#include "programs/x_screen.h"
#include "support/child.h"

namespace daycare {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// Starts the game on an X screen of the given size, waits until it has drawn a frame, then runs the commands
// of `then`, which find the window in $window, and waits for the game to end. Xvfb keeps its screen in a
// file. A frame of the game has thousands of colours; a blank window has a handful.
Outcome playOnAScreen(const ScratchFolder& folder, const std::string& screen, const std::string& options,
                      const std::string& then) {
  folder.write("play.sh", R"sh(
  set -e
  export LSAN_OPTIONS=detect_leaks=0  # the graphics driver leaks when it is unloaded
  SDL_AUDIODRIVER=none timeout 120 daycare )sh" +
                              options + R"sh( --data data &
  game=$!
  trap 'kill $game 2>/dev/null || true' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Day Care$')
  until [ "$(od -An -v -tx4 -w4 Xvfb_screen0 | sort -u | wc -l)" -gt 1000 ]; do kill -0 $game; sleep 0.1; done
)sh" + then + "\n  wait $game\n");
  const Outcome outcome = runIn(folder, "xvfb-run -a -s '-screen 0 " + screen + "x24 -fbdir .' sh play.sh");
  std::filesystem::remove(folder / "Xvfb_screen0");  // or the dying server races the folder's own clean-up
  return outcome;
}

TEST(Window, DrawsWithoutASoundDeviceAndEndsOnEscapeAlone) {
  const ScratchFolder folder;
  const Outcome outcome = playOnAScreen(folder, "480x640", "--size 320x568",
                                        "xdotool windowfocus --sync $window key Return sleep 0.5\n"
                                        "kill -0 $game\n"
                                        "xdotool key Escape");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.out + outcome.errors, HasSubstr("no sound device"));
  EXPECT_THAT(contentsOf(folder / "data/progress.toml"), HasSubstr("isMusicOn = true"));
}

// Whatever size was asked for, a full-screen window takes the whole display, of whatever shape.
TEST(Window, FullscreenFillsTheDisplay) {
  const ScratchFolder folder;
  const Outcome outcome = playOnAScreen(folder, "600x640", "--fullscreen --size 320x568",
                                        "xdotool getwindowgeometry --shell $window\n"
                                        "xdotool windowfocus --sync $window key Escape");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.out, HasSubstr("WIDTH=600\nHEIGHT=640\n"));
}

// The same game is played without a window too. That twin says where things are and what they look like, so
// the test waits for what the screen shows, however slow the machine.
class MouseTest : public testing::Test {
 protected:
  static constexpr Size kWindow{320, 568};

  static Point inWindow(Point design) { return design * (kWindow.width / kDesignSize.width); }
  Point middleOf(const std::string& file) const { return twin.middle(twin.sees(file).value()); }

  // Waits until the window shows the picture as the twin does now.
  bool shows(
      const std::string& file, const Callback& meanwhile = [] {}) {
    const Rect box = twin.sees(file).value().box;
    const Rect area = Rect{inWindow(box.origin), Size(box.size.width / 2, box.size.height / 2)};
    twin.shot(folder / "twin.png");
    const Screenshot expected(folder / "twin.png");
    return game.waitUntil([&] {
      meanwhile();
      return screen.likeness(expected, area.intersection({{}, kWindow})) > 0.9;
    });
  }

  void click(const std::string& file) {
    screen.drag({inWindow(middleOf(file))});
    twin.tap(middleOf(file));
  }

  ScratchFolder folder;
  XScreen screen{folder, kWindow};
  Process game{folder, screen.environment() + " SDL_AUDIODRIVER=dummy daycare --size 320x568 --data data"};
  Child twin{{.window = kWindow}};
};

TEST_F(MouseTest, LeadsFromLaunchIntoAnActivityAndThroughADrag) {
  twin.wait(25);
  ASSERT_TRUE(shows("MainScreenPlayBtn.png"));
  click("MainScreenPlayBtn.png");
  twin.wait(3.2);
  ASSERT_TRUE(shows("MainScreenGirl_4_1.png"));
  click("MainScreenGirl_1_1.png");
  twin.wait(4);
  ASSERT_TRUE(shows("LS_Levels_4.png"));
  click("LS_Levels_4.png");
  twin.wait(3);
  ASSERT_TRUE(shows("PottyViewChair.png"));

  // She is carried to the chair as soon as she lets herself be picked up; the bar comes once she sits.
  const HintHand::Hint hint = twin.hint().value();
  twin.followHint();
  twin.wait(2);
  const auto carry = [&] { screen.drag({inWindow(hint.from), inWindow({400, 300}), inWindow(hint.to)}); };
  ASSERT_TRUE(shows("LodingPrgressBack.png", carry));

  game.kill();
  EXPECT_EQ(Store(folder / "data/progress.toml").getInt("LevelPlay4"), 1);
  EXPECT_EQ(game.errors(), "");
}

TEST(Window, WithoutADisplaySaysSoInOneLine) {
  const ScratchFolder folder;
  const Outcome outcome =
      runIn(folder, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 daycare --data data");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, testing::MatchesRegex("[^\n]*no display[^\n]*--tour\n"));
  for (const char* bad : {"--size big", "--data ''"})
    EXPECT_EQ(runIn(folder, "daycare "s + bad).status, 2) << bad;
}

}  // namespace
}  // namespace daycare
