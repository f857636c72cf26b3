/*
 * Checks how a window's shape moves the layer and the panel, and that a second launch keeps what
 * the first has stored.
 */
#include "engine/store.h"
#include "shell_game.h"

namespace daycare {
namespace {

TEST(StartUp, CentresTheDesignAreaInAWindowOfAnyShape) {
  const struct {
    Size window;
    Point margins;
    // The margins fit a design area of 640 by 1136: 1080 / 640 = 1.6875, 2340 / 1.6875 = 1386.67,
    // and half of what exceeds 1136 is 125.33.
    float panelShift;
  } kWindows[] = {
      {{1280, 2272}, {0, 0}, 0},    {{1080, 2340}, {0, 125.33}, 0},  {{1536, 2048}, {106, 0}, 0},
      {{1000, 1000}, {248, 0}, 35}, {{1920, 1080}, {689.78, 0}, 35},
  };
  for (const auto& [window, margins, panelShift] : kWindows) {
    const ShellGame game({.window = window});
    EXPECT_LT(distance(layerOffset(), margins), 0.01) << window.width;
    EXPECT_EQ(app().screen.LongdeviceScaleXDiff, panelShift) << window.width;
  }
}

TEST(StartUp, WritesItsDefaultsOnTheFirstLaunchOnly) {
  const DataFolder data;
  {
    const ShellGame game({.data = data.path()});
    EXPECT_EQ(director().store().getInt("GirlSet"), 1);
    EXPECT_EQ(director().store().getInt("Ispos_4"), 4);
    // The block closes the first game before the next one opens the same folder.
    director().store().setBool("IsViewDone_8", true);
  }
  const ShellGame game({.data = data.path()});
  EXPECT_TRUE(director().store().getBool("IsViewDone_8"));
}

}  // namespace
}  // namespace daycare
