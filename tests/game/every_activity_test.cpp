// What holds for every activity that has a play-through.
#include <gmock/gmock.h>

#include "app/scenes.h"
#include "shell/application.h"
#include "support/one_touch.h"
#include "support/play_through.h"
#include "support/random_touches.h"

namespace daycare {
namespace {

using testing::IsEmpty;

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const PlayThrough* playThrough : PlayThrough::all()) names.push_back(playThrough->scene);
  return names;
}

// Takes a picture as a side effect, but only on failure, as GoogleTest does not evaluate a message
// for a check that holds. The file is named after the scene alone, so a later failure there
// overwrites it.
std::string whereStuck(Child& child) {
  const std::string shot = testing::TempDir() + child.scene() + "-stuck.png";
  child.shot(shot);
  return "stuck after \"" + child.currentStep() + "\": see " + shot;
}

class EveryActivity : public testing::TestWithParam<std::string> {};

TEST_P(EveryActivity, IsFinishedByEachGirlOnEachScreen) {
  // Goes on counting across screens: the first has seeds 1 to 4, the second 5 to 8. The trace
  // prints seed + 1 because the seed is raised only when the Child is made.
  std::uint64_t seed = 0;
  for (const Size screen : kScreens) {
    for (int girl = 1; girl <= 4; ++girl) {
      SCOPED_TRACE(testing::Message()
                   << "girl " << girl << ", width " << screen.width << ", seed " << seed + 1);
      Child child({.window = screen, .seed = ++seed, .girl = girl, .start = GetParam()});
      ASSERT_TRUE(playToTheEnd(child)) << whereStuck(child);
      EXPECT_THAT(child.misses(), IsEmpty()) << "drags that ended where she aimed, and flew home";
      child.wait(1.5);
      EXPECT_TRUE(child.sees("SettingItem1.png") && child.sees("SettingItem5.png")) << "no next button";
      EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
    }
  }
}

TEST_P(EveryActivity, CanBeFinishedAfterRandomTouches) {
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Seed 5 plays on kScreens[2] with girl 2. As 3 and 4 share no factor, the twelve seeds pair
    // each of the three screens with each girl once.
    Child child(
        {.window = kScreens[seed % 3], .seed = 100U + seed, .girl = 1 + seed % 4, .start = GetParam()});
    RandomTouches touches(child, seed);
    // Grows from 3 gestures for seed 1 to 432 for seed 12, so both a barely touched and a
    // thoroughly muddled activity are tried.
    for (int gestures = 0; gestures < 3 * seed * seed; ++gestures) touches.act();
    child.up();

    // The random touches may have finished the activity already, so this is asked before any
    // attempt to play on.
    const auto finished = [&] { return child.heard("ViewComplateSound.mp3"); };
    ASSERT_TRUE(finished() || playToTheEnd(child)) << whereStuck(child);
    // They may also have set IsQuitBool or led out of the activity, and either counts as a way out
    // just as the button does.
    const auto wayOut = [&] {
      return app().state.IsQuitBool || child.sees("SettingItem1.png") || !child.activity();
    };
    EXPECT_TRUE(child.waitUntil(wayOut, 30)) << "the panel stays hidden";
    EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
  }
}

using Finder = void (*)(const Child&, const std::string&, Findings&);

// Plays the activity to its end with each girl on each screen, looking a few times a second, and for a while
// after the end, when the panel has folded out over what may still be played.
Findings findAtEveryStep(const std::string& scene, Finder find) {
  Findings findings;
  std::uint64_t seed = 0;
  for (const Size screen : kScreens) {
    for (int girl = 1; girl <= 4; ++girl) {
      const std::string run = testing::PrintToString(girl) + " at " + testing::PrintToString(screen.width) +
                              "x" + testing::PrintToString(screen.height);
      Child child({.window = screen, .seed = ++seed, .girl = girl, .start = scene});
      int ticks = 0;
      child.afterTick = [&] {
        // Looks at every fifth tick. All runs add to the same findings, so the label with girl and
        // screen is what tells them apart.
        if (++ticks % 5 == 0) find(child, "girl " + run, findings);
      };
      // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The other
      // runs go on, and their findings are kept.
      EXPECT_TRUE(playToTheEnd(child)) << whereStuck(child);
      child.wait(3);
    }
  }
  return findings;
}

TEST_P(EveryActivity, NothingTouchableLiesUnderAShownPanelButton) {
  EXPECT_THAT(findAtEveryStep(GetParam(), findTouchablesUnderPanel), IsEmpty());
}

TEST_P(EveryActivity, NoTouchablePicturesClearMarginLiesOverAnotherOrTheGirl) {
  EXPECT_THAT(findAtEveryStep(GetParam(), findMarginsOverOthers), IsEmpty());
}

// The tour shows each way by playing such an activity again in a fresh scene. As many plays as there are ways
// take each of them once.
TEST(EveryWay, IsTakenOnceInAsManyPlays) {
  for (const PlayThrough* play : PlayThrough::all()) {
    if (play->ways.taken == nullptr) continue;
    SCOPED_TRACE(play->scene);
    // One Child serves all the rounds and only its scene is replaced, so whatever the game
    // remembers of the ways taken carries over.
    Child child({.start = play->scene});
    std::vector<std::string> taken;
    for (std::size_t round = 0; round < play->ways.all.size(); ++round) {
      ASSERT_TRUE(playToTheEnd(child)) << whereStuck(child);
      // Asked before the scene is replaced, while the finished play can still be looked at.
      taken.push_back(play->ways.taken(child));
      director().replaceScene(sceneNamed(play->scene).create);
      child.wait(0.1);
    }
    // The order is free but the count is not: for ways a and b, taking a twice fails.
    EXPECT_THAT(taken, testing::UnorderedElementsAreArray(play->ways.all));
  }
}

// The scene name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, EveryActivity, testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace daycare
