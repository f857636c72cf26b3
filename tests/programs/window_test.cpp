// The real program, on a real X server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programs/command.h"

namespace daycare {
namespace {

using testing::HasSubstr;

// Xvfb keeps its screen in a file. A frame of the game has thousands of colours; a blank window has a
// handful.
constexpr char kWatchThenPressEscape[] = R"sh(
  set -e
  export LSAN_OPTIONS=detect_leaks=0  # the graphics driver leaks when it is unloaded
  SDL_AUDIODRIVER=none timeout 120 daycare --size 320x568 --data data &
  game=$!
  trap 'kill $game 2>/dev/null || true' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Day Care$')
  until [ "$(od -An -v -tx4 -w4 Xvfb_screen0 | sort -u | wc -l)" -gt 1000 ]; do kill -0 $game; sleep 0.1; done
  xdotool windowfocus --sync $window key Return sleep 0.5
  kill -0 $game
  xdotool key Escape
  wait $game
)sh";

TEST(Window, DrawsWithoutASoundDeviceAndEndsOnEscapeAlone) {
  const ScratchFolder folder;
  folder.write("play.sh", kWatchThenPressEscape);
  const Outcome outcome = runIn(folder, "xvfb-run -a -s '-screen 0 480x640x24 -fbdir .' sh play.sh");
  std::filesystem::remove(folder / "Xvfb_screen0");  // or the dying server races the folder's own clean-up
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.out + outcome.errors, HasSubstr("no sound device"));
  EXPECT_THAT(contentsOf(folder / "data/progress.toml"), HasSubstr("isMusicOn = true"));
}

TEST(Window, WithoutADisplaySaysSoInOneLine) {
  const ScratchFolder folder;
  const Outcome outcome =
      runIn(folder, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 daycare --data data");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, testing::MatchesRegex("[^\n]*no display[^\n]*--tour\n"));
  EXPECT_EQ(runIn(folder, "daycare --size big").status, 2);
}

}  // namespace
}  // namespace daycare
