/*
 * Plays the game from its launch through the activities of kDay and round to the first again. For
 * each row the test waits for the scene, plays it to its end and presses on, while it builds up
 * the lists of events and screens that it expects. These are compared only at the end and as a
 * whole, so an entry that is missing, doubled or out of order shows up.
 */
#include <gmock/gmock.h>

#include "engine/store.h"
#include "support/play_through.h"
#include "support/ways.h"

namespace daycare {
namespace {

using Kind = Trace::Kind;
using testing::IsEmpty;

// In the order of play. The two names often differ and both must match exactly: the scene PayRoom
// is logged as PlayRoom.
constexpr struct {
  const char* scene;
  const char* logged;
} kDay[]{
    {"PayRoom", "PlayRoom"},           {"MakingFoodView", "FoodMaking"},
    {"BirthdayCakeView", "Birthday"},  {"PottyView", "PottyTraining"},
    {"BathView", "Bathing"},           {"DressupView", "DressUp"},
    {"SleepingVIew", "Sleeping"},      {"ParkView", "Park"},
    {"MiniGameView", "MiniGames"},     {"KidsParty", "KidsParty"},
    {"MusicalView", "MusicTime"},      {"RoomCleaning", "RoomCleen&Decoration"},
    {"MiniGameView1", "CraftPuzzles"}, {"PianoView", "MiniPiano"},
};

// The picture must be in sight once the wait is over, since the tap goes to its middle.
void tapOn(Child& child, const std::string& file, double after) {
  child.wait(after);
  child.tap(child.middle(child.sees(file).value()));
}

bool comesTo(Child& child, const std::string& scene) {
  return child.waitUntil([&] { return child.scene() == scene; }, 30);
}

TEST(WholeGame, ADayLeadsThroughAllFourteenActivitiesAndRoundToTheFirst) {
  Child child(Driver::Options{});
  ASSERT_TRUE(comesTo(child, "MainScreen"));
  tapOn(child, "MainScreenPlayBtn.png", 2);
  tapOn(child, "MainScreenGirl_3_1.png", 3.5);
  tapOn(child, "LS_Levels_1.png", 4);

  std::vector<std::string> events{"level_start_MainScreen"};
  std::vector<std::string> screens{"MainScreen_Screen"};
  // A screen is logged along with each event, at the end of an activity as well as at its start,
  // so both lists grow together.
  const auto expectLogged = [&](const std::string& moment, const std::string& activity) {
    events.push_back(moment + activity + "_Tindravel");
    screens.push_back(activity + "_Tindravel_Screen");
  };
  for (const auto& [scene, logged] : kDay) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(comesTo(child, scene));
    // Scenes replace each other. A second one here would mean that the last was left lying
    // underneath.
    EXPECT_EQ(director().sceneCount(), 1U);
    ASSERT_TRUE(playToTheEnd(child)) << "stuck after " << child.currentStep();
    ASSERT_TRUE(pressNext(child));
    EXPECT_THAT(child.sound().loopingEffects(), IsEmpty());
    EXPECT_EQ(child.sound().music(), "BabyBGMusic.mp3");
    expectLogged("level_start_", logged);
    expectLogged("level_complete_", logged);
  }
  ASSERT_TRUE(comesTo(child, kDay[0].scene));
  // Started but not completed, so each list ends with 1 + 14 * 2 + 1 = 30 entries.
  expectLogged("level_start_", kDay[0].logged);

  EXPECT_EQ(child.texts(Kind::kEvent), events);
  EXPECT_EQ(child.texts(Kind::kScreen), screens);
  EXPECT_EQ(child.count(Kind::kJava, "FireBaseStutus"), 1);
  EXPECT_EQ(child.count(Kind::kJava, "Review_Popup"), 0) << "not on the first launch";
  EXPECT_THAT(child.texts(Kind::kMissing), IsEmpty());
  EXPECT_EQ(app().state.GirlSelected, 3);
  for (int position = 1; position <= Total_Level; ++position) {
    // The first activity has been entered twice by now, the others once.
    EXPECT_EQ(director().store().getInt(numbered("LevelPlay%d", position)), position == 1 ? 2 : 1);
    EXPECT_FALSE(director().store().getBool(numbered("IsViewDone_%d", position))) << "a new round";
  }
}

}  // namespace
}  // namespace daycare
