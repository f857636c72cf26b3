/*
 * Runs the game in-process through Driver and checks how it fits its window, restarts and ends.
 * The globals app() and director() are used while a Driver is alive, so the scope of that object
 * is the length of one launch. The second launch learns of the first through the data folder both
 * are given.
 */
#include <gtest/gtest.h>

#include "engine/store.h"
#include "fixtures/scratch_folder.h"
#include "replay/driver.h"
#include "shell/application.h"

namespace daycare {
namespace {

TEST(Launch, FitsTheDesignAreaIntoAnyWindow) {
  // The offset centres a 640x1136 area in what is visible, in landscape too. 1080x2340 has 1.6875
  // pixels to a unit, so 2340 / 1.6875 = 1386.67 units are visible and (1386.67 - 1136) / 2 =
  // 125.33 is the offset; 1000x1000 gives (1136 - 640) / 2 = 248.
  const struct {
    Size window, visible;
    Point offset;
    bool landscape;
  } cases[] = {
      {{640, 1136}, {640, 1136}, {0, 0}, false},          {{1280, 2272}, {640, 1136}, {0, 0}, false},
      {{1080, 1920}, {640, 1137.78}, {0, 0.89}, false},   {{1080, 2340}, {640, 1386.67}, {0, 125.33}, false},
      {{1536, 2048}, {852, 1136}, {106, 0}, false},       {{1000, 1000}, {1136, 1136}, {248, 0}, true},
      {{1920, 1080}, {2019.56, 1136}, {689.78, 0}, true},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.window.width << 'x' << expected.window.height);
    const Driver game({.window = expected.window});
    const ScreenFit& fit = app().screen;
    EXPECT_NEAR(fit.ViewResolutionSize.width, expected.visible.width, 0.01);
    EXPECT_NEAR(fit.ViewResolutionSize.height, expected.visible.height, 0.01);
    EXPECT_LT(distance(layerOffset(), expected.offset), 0.01);
    EXPECT_EQ(fit.screenSize, expected.landscape ? Size(1136, 640) : Size(640, 1136));
    EXPECT_EQ(fit.LongdeviceScaleXDiff, expected.landscape ? 35 : 0);
  }
}

std::pair<double, double> volumes(Driver& game) {
  return {game.sound().musicVolume(), game.sound().effectsVolume()};
}

TEST(Launch, WritesTheDefaultsOnceAndKeepsTheSwitchesAcrossRestartsAndTheBackground) {
  const ScratchFolder data;
  {
    Driver first({.data = data.path()});
    EXPECT_EQ(director().store().getInt("Ispos_4"), 4);
    EXPECT_EQ(volumes(first), std::pair(0.5, 0.5));
    first.background();
    EXPECT_EQ(volumes(first), std::pair(0.0, 0.0));
    first.foreground();
    // Coming back sets the effects to 1.0, not to the 0.5 they had at launch.
    EXPECT_EQ(volumes(first), std::pair(0.5, 1.0));

    Application::setMusicStatus(false);
    Application::setSoundStatus(false);
    director().store().setBool("IsViewDone_1", true);
  }
  Driver second({.data = data.path()});
  EXPECT_TRUE(director().store().getBool("IsViewDone_1"));
  EXPECT_EQ(volumes(second), std::pair(0.0, 0.0));
  // Coming back must not turn up what the saved switches keep off.
  second.background();
  second.foreground();
  EXPECT_EQ(volumes(second), std::pair(0.0, 0.0));
}

TEST(Launch, ASceneCanStillReachTheApplicationWhileTheGameEnds) {
  // Static, as a member of a local class cannot use the automatic variables around it.
  static const Application* reached = nullptr;
  struct Tidy : Scene {
    ~Tidy() override { reached = &app(); }
  };
  const Application* application = nullptr;
  {
    const Driver game({.scene = [] { return std::make_unique<Tidy>(); }});
    application = &app();
  }
  EXPECT_EQ(reached, application);
}

}  // namespace
}  // namespace daycare
