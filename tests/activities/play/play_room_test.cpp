/*
 * Checks the PayRoom scene from the ring toy through the clock and the doll to the shape board.
 * Most tests let the scripted player advance until a certain toy or piece is offered, and then
 * take over with touches of their own. Refusals are judged by the sounds made and by whether the
 * piece can be picked up again. Several tests repeat on each screen size, because positions and
 * overlaps may differ there.
 */
#include <gmock/gmock.h>

#include "support/one_touch.h"
#include "support/play_through.h"

namespace daycare {
namespace {

using testing::ElementsAre;

constexpr Point kUnderArrow{130, 278};

// Asks for both the toy and free touch, since a tap made while touches are blocked would prove
// nothing.
bool playUntilOffered(Child& child, const std::string& file) {
  return playUntil(child, [&] { return child.armed(file) && child.mayTouch(); });
}

int times(const Child& child, const std::string& sound) { return child.count(Trace::Kind::kSound, sound); }

// Keeps the order in which the sprites are returned, and the exact lists in the doll test depend
// on it.
std::vector<std::string> shown(const Child& child, const std::string& pattern) {
  std::vector<std::string> files;
  for (const auto& sprite : child.all(pattern)) files.push_back(sprite.file);
  return files;
}

TEST(PlayRoom, NothingFliesBackFromAChildWhoFollowsTheHandAndTheRoomEndsUpTidy) {
  for (const Size screen : kScreens) {
    SCOPED_TRACE(screen.width);
    Child child({.window = screen, .start = "PayRoom"});
    ASSERT_TRUE(playToTheEnd(child));
    EXPECT_EQ(times(child, "Panel Exit.mp3"), 0);
    EXPECT_EQ(times(child, "puzzle_success.mp3"), 4);
    EXPECT_EQ(times(child, "pop up Window close.mp3"), 2);  // the shape board shuts silently
    EXPECT_EQ(child.all("PlayRoomRing_?_3.png").size(), 6);
    EXPECT_TRUE(child.sees("PlayRoomClock_2.png") && child.sees("PlayRoomShapeBoard_1.png"));
    EXPECT_FALSE(child.sees("PlayShapeFloor_*") || child.sees("RoomPlayDoll.png"));
  }
}

TEST(PlayRoom, ToysDoNotOpenBeforeTheirTurn) {
  Child child({.start = "PayRoom"});
  child.wait(1.1);
  for (const Point toy : {Point{257, 890}, {79, 504}, {110, 720}}) child.tap(toy);
  EXPECT_FALSE(child.heard("ButtonTap.mp3"));
}

TEST(RingToy, ARingOutOfTurnIsShakenOffAndMayBeStackedWhenItsTurnComes) {
  Child child({.start = "PayRoom"});
  child.wait(1.1);
  // Taken before the touch, because the ring has to return to exactly this spot.
  const Point home = child.sees("PlayRoomRing_4_1.png")->node->position();
  child.down({577, 133});
  child.move(kUnderArrow);
  child.up();
  EXPECT_TRUE(child.heard("sound_2.mp3"));
  child.wait(1.5);
  EXPECT_FALSE(child.mayTouch());
  const auto ring = child.armed("PlayRoomRing_4_1.png");
  ASSERT_TRUE(ring && child.hint());
  EXPECT_LT(distance(ring->node->position(), home), 0.1);
  EXPECT_EQ(ring->node->rotation(), 0);
  EXPECT_EQ(child.hint()->from, Point(363, 75));
  EXPECT_TRUE(child.sees("SettingItem1.png"));
  EXPECT_TRUE(playUntilOffered(child, "PlayRoomClock_1.png"));
  // The one refusal is the early attempt above. The count staying at 1 until the clock is offered
  // shows that the same ring was accepted in its turn.
  EXPECT_EQ(times(child, "sound_2.mp3"), 1);
}

TEST(RingToy, ARingLandsWhereTheHandEndsHoweverHighTheArrowHasBobbed) {
  // The different waits catch the bobbing arrow at different heights, while the ring is dropped at
  // the hint's end each time.
  for (const double wait : {1.1, 1.3, 1.5, 1.7}) {
    Child child({.start = "PayRoom"});
    child.wait(wait);
    const HintHand::Hint hint = child.hint().value();
    child.down(hint.from);
    child.move(hint.to);
    child.up();
    child.wait(1);
    EXPECT_TRUE(child.sees("PlayRoomRing_1_3.png")) << wait;
  }
}

TEST(TrayPuzzle, APieceIsRefusedByEveryOtherPlaceAndComesBackToTheTray) {
  struct Case {
    std::string piece;
    std::vector<Point> otherPlaces;
  };
  // Each list leaves out the piece's own place; for number 3 that is the one near (142, 528).
  const Case cases[]{
      {"ClockPopupPanelNumber_3.png", {{474, 531}, {306, 378}, {306, 683}}},
      {"ClockPopupPanelHand_3.png", {{308, 430}, {400, 531}}},
      {"SPPenalThumb_3.png", {{330, 530}, {220, 684}, {456, 428}, {219, 425}}},
  };
  // One child goes through all the cases, so they must stand in the order in which the room offers
  // the puzzles.
  Child child({.start = "PayRoom"});
  for (const auto& [piece, otherPlaces] : cases) {
    SCOPED_TRACE(piece);
    ASSERT_TRUE(playUntil(child, [&] { return child.armed(piece).has_value(); }));
    child.wait(1);
    const int placed = times(child, "sound_4.mp3");
    child.down(child.middle(*child.armed(piece)));
    // The finger visits the places without lifting, so a piece that snapped into any of them on
    // the way would be noticed.
    for (const Point place : otherPlaces) child.move(place);
    EXPECT_FALSE(child.sees(piece));
    child.up();
    child.wait(0.8);
    EXPECT_TRUE(child.armed(piece));
    EXPECT_EQ(times(child, "sound_4.mp3"), placed);
  }
}

// The clock hangs where the panel's buttons reach down over it. A touch that begins on one of them is the
// button's alone.
TEST(PlayRoom, ATouchOnAPanelButtonOverTheClockLeavesTheClockShut) {
  for (const Size screen : kScreens) {
    SCOPED_TRACE(screen.width);
    Child child({.window = screen, .start = "PayRoom"});
    ASSERT_TRUE(playUntilOffered(child, "PlayRoomClock_1.png"));
    const Rect clock = child.armed("PlayRoomClock_1.png")->box;
    for (const auto& button : child.all("More_AppBtn*.png")) {
      const Rect both = button.box.intersection(clock);
      // A button that does not reach over the clock on this screen has no shared spot to tap.
      if (both.empty()) continue;
      child.tap(both.centre());
      // The tap may have opened something over the room, which has to go before the next button
      // can be tried.
      closeOverlay(child);
      child.wait(1.5);
    }
    EXPECT_EQ(times(child, "pop_up_open.mp3"), 0);
    EXPECT_TRUE(child.armed("PlayRoomClock_1.png"));
  }
}

// The hand that shows the way for a puzzle's first piece starts on it, and lies over no other piece.
TEST(TrayPuzzle, TheHandStartsOnTheFirstPieceAndCoversNoOther) {
  const std::pair<const char*, const char*> puzzles[]{
      {"ClockPopupPanelNumber_1.png", "ClockPopupPanelNumber_[2-4].png"},
      {"SPPenalThumb_1.png", "SPPenalThumb_[2-5].png"}};
  for (const auto& [first, others] : puzzles) {
    for (const Size screen : kScreens) {
      SCOPED_TRACE(testing::Message() << first << " at " << screen.width);
      Child child({.window = screen, .start = "PayRoom"});
      // Waits for the piece and the hand together, as the hand may show later than the piece.
      ASSERT_TRUE(playUntil(child, [&] { return child.armed(first) && child.hint(); }));
      EXPECT_TRUE(child.armed(first)->box.contains(child.hint()->from));
      const Rect hand = inkBox(*child.sees("head_click?.png")->node);
      for (const auto& other : child.all(others)) EXPECT_FALSE(hand.meets(inkBox(*other.node))) << other.file;
    }
  }
}

TEST(DollDressing, ItemsComeRoundAndSheLeavesInWhatWasChosenLast) {
  Child child({.start = "PayRoom"});
  ASSERT_TRUE(playUntilOffered(child, "DollPenalThumb_1.png"));
  const auto press = [&](int category, int presses) {
    for (int i = 0; i < presses; ++i) {
      child.tap(child.middle(*child.armed(numbered("DollPenalThumb_%d.png", category))));
      child.wait(1.1);
    }
  };
  // There are five items, so the sixth press comes round to item 1, while five presses on category
  // 4 stop at item 5.
  press(3, 6);
  press(4, 5);
  EXPECT_THAT(shown(child, "DollMainItem_*"),
              ElementsAre("DollMainItem_1_0.png", "DollMainItem_3_1.png", "DollMainItem_4_5.png"));
  // Anything chosen in category 2 takes away DollMainItem_1_0.png, but category 1 is still without
  // a choice, so the done button stays hidden.
  press(2, 2);
  EXPECT_FALSE(child.sees("DollMainItem_1_0.png") || child.sees("SettingRightBtn.png"));
  press(1, 3);

  child.tap(child.middle(child.sees("SettingRightBtn.png").value()));
  // Time is taken after the tap, so the 2 s measured below run from the tap until the shape board
  // can be touched.
  const double tapped = child.time();
  ASSERT_TRUE(child.waitUntil([&] { return child.armed("PlayRoomShapeBoard.png").has_value(); }, 3));
  EXPECT_NEAR(child.time() - tapped, 2, 0.1);
  EXPECT_THAT(shown(child, "DollMainItem_*"), ElementsAre("DollMainItem_1_3.png", "DollMainItem_2_2.png",
                                                          "DollMainItem_3_1.png", "DollMainItem_4_5.png"));
}

}  // namespace
}  // namespace daycare
