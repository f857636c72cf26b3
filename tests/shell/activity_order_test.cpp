/*
 * Plays the shell with an activity list that has gaps and checks what reaches the list, the
 * loading scene and the stored counts. A position is a place in the list and an id is the activity
 * found there; most checks use places where the two numbers differ, so that a mix-up shows.
 */
#include "shell/activity_order.h"

#include "engine/store.h"
#include "shell_game.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The list runs from activity 14 down to 1, without 1, 12 and 13: positions 2, 3 and 14 are empty.
constexpr const char* kWithGaps =
    "activity_order = '14,13,12,11,10,9,8,7,6,5,4,3,2,1'\n"
    "activity_flags = 'no,true,true,true,true,true,true,true,true,true,true,no,no,true'\n";

// Returns as soon as the loading scene opens, so the waits of the callers run from that moment.
void pressNextAt(ShellGame& game, int position) {
  game.enter(position);
  game.complete();
  game.tapOn(kNext);
  game.waitUntil([&] { return game.scene() == "NewLodingScreen"; }, 1);
}

TEST(UnlistedActivities, LeavePlaceholdersThatTakeNoTap) {
  const DataFolder data(kWithGaps);
  ShellGame game({.data = data.path(), .start = "NewLevelScreen"});
  game.wait(1.5);
  EXPECT_THAT(game.thumbnails(), ElementsAre(14, 0, 0, 11, 10, 9));
  game.tapOn(thumbnailOf(0), 0.6);
  EXPECT_THAT(game.texts(Kind::kEvent), IsEmpty());

  game.tapOn(thumbnailOf(11), 0.6);
  EXPECT_EQ(game.activityId(), 11);
  EXPECT_THAT(game.texts(Kind::kEvent), ElementsAre("level_start_MusicTime_Tindravel"));
  // Counts go by position: activity 11 stands fourth in the order.
  EXPECT_EQ(LevelValue(4), 1);
}

TEST(UnlistedActivities, DoNotSurviveFromAnEarlierOrder) {
  const DataFolder data(kWithGaps);
  ShellGame game({.data = data.path(), .start = "CharcterSelection"});
  // The sevens act as an earlier order: a slot that was not rewritten, 0 and 14 included, would
  // still read 7.
  app().state.FireLevelValue.fill(7);
  game.back();
  game.wait(1);
  EXPECT_THAT(app().state.FireLevelValue, ElementsAre(0, 14, 0, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0));
}

TEST(LoadingScene, PassesOverEmptyPositionsAndClearsTheFlagOfTheId) {
  const DataFolder data(kWithGaps);
  ShellGame game({.data = data.path(), .start = "NewLevelScreen"});
  // Position 4 holds activity 11, so setting both flags tells which of the two numbers the loading
  // scene clears by.
  setViewDone(4, true);
  setViewDone(11, true);
  pressNextAt(game, 1);
  game.wait(12.2);
  EXPECT_EQ(game.activityId(), 11);
  EXPECT_THAT((std::array{LevelValue(2), LevelValue(3), LevelValue(4)}), ElementsAre(0, 0, 1));
  EXPECT_TRUE(director().store().getBool("IsViewDone_4"));
  EXPECT_FALSE(director().store().getBool("IsViewDone_11"));
}

TEST(LoadingScene, BeginsANewRoundAfterTheLastListedActivity) {
  // With the gaps, position 14 is empty and the round ends at 13.
  for (const auto& [settings, last] : {std::pair{"", 14}, {kWithGaps, 13}}) {
    const DataFolder data(settings);
    ShellGame game({.data = data.path(), .start = "NewLevelScreen"});
    pressNextAt(game, last);
    game.wait(12.2);
    EXPECT_EQ(app().state.which_phase, 1);
    EXPECT_EQ(game.activityId(), app().state.FireLevelValue[1]);
    EXPECT_FALSE(director().store().getBool(numbered("IsViewDone_%d", last)));
  }
}

TEST(LoadingScene, AStripTapJustBeforeTheBarFillsStartsOneActivity) {
  ShellGame game({.start = "NewLevelScreen"});
  pressNextAt(game, 8);
  // The scene starts the next activity about 12.1 seconds after it opens, so the tap lands just
  // ahead of position 9's own start.
  game.wait(11.9);
  game.tapOn(thumbnailOf(2), 2);
  EXPECT_EQ(game.activityId(), 2);
  EXPECT_EQ(LevelValue(9), 0);
  EXPECT_THAT(game.texts(Kind::kEvent),
              ElementsAre("level_complete_Park_Tindravel", "level_start_FoodMaking_Tindravel"));
}

}  // namespace
}  // namespace daycare
