/*
 * Checks the dressing scene: creaming and powdering the sore spots, then every item of six
 * clothing lists. The tests drive one Child that starts in DressupView; playUntil brings it to the
 * state of interest and the fixture's helpers take over with single touches. The finger stays down
 * after pickUp, so touchAGlow may follow directly, and reachWardrobe has to come before openList
 * and pick.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/play_through.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// How far the working end of each tool lies from the finger that holds it, the same offsets as the
// play-through uses.
constexpr Point kJarTip{-100, -50};
constexpr Point kPowderTip{-70, -50};
constexpr Point kMiddleOfList{555, 560};

class DressUp : public testing::Test {
 protected:
  void pickUp(const std::string& icon) {
    // Besides being armed, the tool must come at a moment when touches are accepted, or the press
    // would be lost.
    ASSERT_TRUE(playUntil(child, [&] { return child.armed(icon) && child.mayTouch(); }));
    child.down(child.middle(*child.armed(icon)));
  }

  // Needs a finger that is already down on a tool. It aims at a glow that is still showing, so
  // repeated calls move on only because a treated spot loses its glow.
  void touchAGlow(Point tip) { child.move(child.sees("GlowHint.png").value().box.centre() - tip); }

  void reachWardrobe() {
    ASSERT_TRUE(playUntil(child, [&] { return child.hint().has_value(); }));
  }

  void openList(int category) {
    child.tap(child.middle(child.sees(numbered("DressupViewThumb_%d.png", category)).value()));
    child.wait(1.6);
  }

  // Scrolls up the open list to an item and taps it.
  void pick(int category, int item) {
    for (int drags = 0; drags < 50; ++drags) {
      const auto thumbnail = child.sees(numbered("DressupThumbItem_%d_%d.png", category, item));
      // A thumbnail can exist while it is scrolled out of reach, so it is tapped only within 240
      // units of the list's middle.
      if (thumbnail && distance(thumbnail->box.centre(), kMiddleOfList) < 240) {
        child.tap(thumbnail->box.centre());
        return child.wait(1);
      }
      child.down(kMiddleOfList);
      // Ten moves of 20 take the finger from y 560 to 360, and it then rests for 0.3 s before it
      // is lifted.
      for (int moves = 1; moves <= 10; ++moves) child.move(kMiddleOfList - Point{0, 20 * moves});
      child.wait(0.3);
      child.up();
      child.wait(1);
    }
    FAIL() << "item " << item << " of category " << category << " is out of reach";
  }

  std::vector<std::string> worn(const std::string& pattern) const {
    std::vector<std::string> files;
    for (const auto& sprite : child.all("DressupMainItem_" + pattern)) files.push_back(sprite.file);
    return files;
  }

  // Where sparkles are starting, 0.4 s after an item's tap.
  std::vector<float> sparklesX() const {
    std::vector<float> places;
    for (const auto& node : child.activity()->uiLayer().children()) {
      // Systems that have stopped emitting stay in the layer for a while, so they are passed over.
      const auto* sparkles = dynamic_cast<const ParticleSystem*>(node.get());
      if (sparkles != nullptr && sparkles->emitting()) places.push_back(sparkles->position().x);
    }
    return places;
  }

  Child child{{.start = "DressupView"}};
};

TEST_F(DressUp, CreamedSpotsStayCreamedWhenTheJarIsPutDown) {
  pickUp("DressupPenalTool_1.png");
  EXPECT_THAT(child.all("GlowHint.png"), SizeIs(9));
  const Point onSpot = child.sees("GlowHint.png")->box.centre() - kJarTip;
  // Five moves within four units of each other all hit the same spot, which must count as one:
  // eight of nine glows are left and the sound has played once.
  for (int moves = 0; moves < 5; ++moves) child.move(onSpot + Point{moves, 0});
  child.up();
  EXPECT_THAT(child.all("GlowHint.png"), IsEmpty());

  child.wait(0.8);
  // Glows show only while the jar is held, so it is picked up again to count the spots still to
  // do.
  child.down(child.middle(child.armed("DressupPenalTool_1.png").value()));
  EXPECT_THAT(child.all("GlowHint.png"), SizeIs(8));
  EXPECT_THAT(child.all("DressupBodyCream.png"), SizeIs(1));
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ColgatSound.mp3"), 1);
}

TEST_F(DressUp, TheJarLetGoOnTheLastSpotFliesHomeOnceAndTheClockFollows) {
  pickUp("DressupPenalTool_1.png");
  const Point home = child.sees("DressupMoveTool_1.png")->node->position();
  for (int spots = 0; spots < 9; ++spots) touchAGlow(kJarTip);
  ASSERT_FALSE(child.sees("GlowHint.png"));
  child.up();

  child.wait(0.6);
  ASSERT_TRUE(child.sees("DressupMoveTool_1.png"));
  // Together with the next check this brackets the flight: still left of home at 0.6 s, and landed
  // no more than 0.2 s later.
  EXPECT_LT(child.sees("DressupMoveTool_1.png")->node->position().x, home.x);
  ASSERT_TRUE(child.waitUntil([&] { return child.sees("DressupPenalTool_1.png").has_value(); }, 0.2));
  // Back in its place the jar no longer offers itself, since no spot is left for it.
  EXPECT_FALSE(child.armed("DressupPenalTool_1.png"));
  child.wait(12);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "clock timer.mp3"), 1);
  EXPECT_FALSE(child.sees("DressupViewCream_Sport.png") || child.sees("DressupBodyCream.png"));
  EXPECT_THAT(child.all("DressupViewPower_Ingery.png"), SizeIs(4));
}

TEST_F(DressUp, ThePowderDoesOneSpotAtATimeByItself) {
  pickUp("DressupPenalTool_2.png");
  const auto glows = child.all("GlowHint.png");
  ASSERT_THAT(glows, SizeIs(4));
  const double hit = child.time();
  // The finger sweeps over all four glows, yet just the first one hit may be powdered, which the
  // three remaining glows confirm below.
  for (const auto& glow : glows) child.move(glow.box.centre() - kPowderTip);
  child.up();
  EXPECT_FALSE(child.heard("Tool Entry & Exit 1.mp3"));

  ASSERT_TRUE(child.waitUntil([&] { return child.mayTouch(); }, 5));
  // Touches are refused from the hit until the powdering is over, 4 s later.
  EXPECT_NEAR(child.time() - hit, 4, 0.05);
  child.down(child.middle(child.armed("DressupPenalTool_2.png").value()));
  EXPECT_THAT(child.all("GlowHint.png"), SizeIs(3));
  EXPECT_THAT(child.all("DressupBodyPowder.png"), SizeIs(1));
}

TEST_F(DressUp, EveryItemCanBeReachedAndWornWithThePartsThatBelongToIt) {
  // Dresses of the first category that also bring a separate part, drawn from the files of layer
  // 0.
  const std::set longSleeved{19, 21, 22, 26, 27, 28, 32, 33, 35, 37};
  reachWardrobe();
  EXPECT_TRUE(child.sees("PottyViewDiper_4.png"));
  int category = 0;
  // The number of items in each category, from the first to the sixth.
  for (const int items : {37, 36, 33, 35, 36, 33}) {
    EXPECT_FALSE(child.sees("SettingItem5.png"));
    openList(++category);
    for (int item = 1; item <= items; ++item) {
      // A fatal failure inside pick ends just that helper, so it has to be passed on here to stop
      // the test.
      ASSERT_NO_FATAL_FAILURE(pick(category, item));
      std::vector expected{numbered("DressupMainItem_%d_%d.png", category, item)};
      if (category == 1 && longSleeved.contains(item))
        expected.push_back(numbered("DressupMainItem_0_%d.png", item));
      if (category == 6) expected.push_back(numbered("DressupMainItem_7_%d.png", item));
      // Both layers are searched, so that a part left behind by the item before is noticed: after
      // item 19 with its sleeves, item 20 must leave nothing of layer 0.
      const std::string layers = category == 1 ? "[01]" : category == 6 ? "[67]" : std::to_string(category);
      ASSERT_THAT(worn(layers + "_*"), UnorderedElementsAreArray(expected));
    }
    EXPECT_FALSE(child.sees("PottyViewDiper_4.png"));
  }
  EXPECT_TRUE(child.sees("SettingItem5.png"));
  EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
}

TEST_F(DressUp, APairOfHairPinsSparklesOnBothSidesAndASingleOneOnTop) {
  reachWardrobe();
  openList(2);
  const auto sparklesOf = [&](int item) {
    // The sparkles of the tap before must have stopped, or the wait below would end at once with
    // their places.
    child.wait(3);
    child.tap(child.sees(numbered("DressupThumbItem_2_%d.png", item)).value().box.centre());
    child.waitUntil([&] { return !sparklesX().empty(); }, 0.5);
    return sparklesX();
  };
  EXPECT_THAT(sparklesOf(1), ElementsAre(270));
  EXPECT_THAT(sparklesOf(2), ElementsAre(160, 400));
  EXPECT_THAT(sparklesOf(3), ElementsAre(270));
}

TEST(DressUpHand, OpensAListAndPicksADressOnEveryScreen) {
  for (const Size screen : kScreens) {
    Child child({.window = screen, .start = "DressupView"});
    ASSERT_TRUE(playUntil(child, [&] { return child.hint().has_value(); }));
    // The hand's first hint opens a list and its second picks from it.
    for (int taps = 0; taps < 2; ++taps) {
      child.followHint();
      child.wait(1.6);
    }
    EXPECT_TRUE(child.sees("DressupMainItem_1_*")) << screen.width;
    EXPECT_FALSE(child.hint());
  }
}

}  // namespace
}  // namespace daycare
