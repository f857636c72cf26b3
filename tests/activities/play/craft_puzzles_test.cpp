/*
 * Tests the hub with its three puzzles, letter matching, size sorting and a jigsaw, by dropping
 * pieces in right and wrong places. Tests that need a particular puzzle use reach(), which plays
 * through those before it and waits for the first hand. Where the deal is random, they try seed
 * after seed until each case has turned up, with a cap on the number of seeds. What counts as
 * placed is read from the tags, names and positions of the sprites.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/play_through.h"

namespace daycare {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kLetters = "MGABCAlphaSmall_*";
constexpr const char* kSlots = "MGABCAlphaHint_*";
constexpr const char* kThumbnails = "MGPuzzleThumbPices_*";
constexpr const char* kPieces = "MGPuzzleMainPices_*";
constexpr const char* kGuides = "MGPuzzleGuidePieces_*";
// Given to all() as the tag of the jigsaw pieces that lie in their slots.
constexpr int kPlaced = 20;

// "_2_11.png" of "MGPuzzleMainPices_2_11.png".
std::string numbers(const Child::SpriteInfo& sprite) { return sprite.file.substr(sprite.file.find('_')); }

// Plays until the game with this backdrop has opened and shows its first hint.
bool reach(Child& child, const std::string& backdrop) {
  // Reports failure by its result, so that the caller's ASSERT_TRUE ends the test itself.
  if (!playUntil(child, [&] { return child.sees(backdrop).has_value(); })) return false;
  child.wait(2.5);
  return child.hint().has_value();
}

// One leap, so that nothing is touched on the way; then time for the piece to settle or to fly back.
void dropAt(Child& child, Point from, Point to) {
  child.down(from);
  child.move(to);
  child.up();
  child.wait(1.05);
}

TEST(CraftPuzzles, OnlyTheArmedItemOpensItsGameAndTheActivityCompletesOnce) {
  Child child({.start = "MiniGameView1"});
  child.tap({499, 240});
  child.wait(1);
  for (const Point other : {Point{275, 300}, {286, 863}, {144, 206}}) child.tap(other);
  // The trace starts with the scene, so this also covers the tap at {499, 240}, made before
  // anything was armed.
  EXPECT_FALSE(child.heard("ButtonTap.mp3"));

  ASSERT_TRUE(playToTheEnd(child));
  // Tapping the finished items must open nothing again, so the counts below stay at three openings
  // and one completion.
  for (const Point solved : {Point{499, 240}, {275, 300}, {286, 863}}) child.tap(solved);
  child.wait(3);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "pop_up_open.mp3"), 3);
  // One chime for each letter, toy and jigsaw piece: 26 in all.
  EXPECT_EQ(child.count(Trace::Kind::kSound, "sound_4.mp3"), 4 + 10 + 12);
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"), 1);
}

TEST(LetterMatching, TheHandCarriesTheFirstRowsLetterFromEveryTrayPlaceOnEveryScreen) {
  for (const Size screen : kScreens) {
    // Collects the x of each tray place from which the hand has set out. The seeds go on until all
    // four have been seen, afresh for every screen.
    std::set<float> starts;
    for (std::uint64_t seed = 1; seed <= 40 && starts.size() < 4; ++seed) {
      Child child({.window = screen, .seed = seed, .start = "MiniGameView1"});
      ASSERT_TRUE(reach(child, "MGABCMatchBg.png"));
      const auto firstSlot = child.all(kSlots).front();
      // The hint must be read first, as following it places the letter.
      starts.insert(child.hint()->from.x);
      child.followHint();
      child.wait(1);
      // Looks up the letter by the first slot's ending, so a hand that carried some other letter
      // fails here.
      const auto placed = child.sees("MGABCAlphaSmall" + numbers(firstSlot));
      ASSERT_TRUE(placed);
      EXPECT_LT(distance(child.middle(*placed), {415, 945}), 1) << screen.width << ", seed " << seed;
    }
    EXPECT_THAT(starts, SizeIs(4));
  }
}

TEST(LetterMatching, AnotherRowRefusesTheLetterAndTheHandReturnsOnlyUntilOneIsPlaced) {
  Child child({.start = "MiniGameView1"});
  ASSERT_TRUE(reach(child, "MGABCMatchBg.png"));
  const auto letters = child.all(kLetters);
  const auto slots = child.all(kSlots);
  // The two lists run in the same order: letter 1 fits slot 1, while letter 0 is refused there and
  // at slot 2.
  dropAt(child, child.middle(letters[0]), child.middle(slots[1]));
  EXPECT_THAT(child.all(kLetters, kArmed), SizeIs(4));
  EXPECT_TRUE(child.hint());

  dropAt(child, child.middle(letters[1]), child.middle(slots[1]));
  // The same kind of miss as before, but one letter is in place now, so no hand may come back.
  dropAt(child, child.middle(letters[0]), child.middle(slots[2]));
  EXPECT_THAT(child.all(kLetters, kArmed), SizeIs(3));
  EXPECT_THAT(child.all(kSlots), SizeIs(3));
  EXPECT_FALSE(child.hint());
}

TEST(LetterMatching, TheHandDoesNotPointAtALetterThatAQuickChildHasTakenAlready) {
  Child child({.start = "MiniGameView1"});
  // Stops as soon as a letter is armed. The 2.5 s of reach() would let the hand appear, and the
  // test needs the moment before it.
  ASSERT_TRUE(playUntil(child, [&] { return child.armed(kLetters).has_value(); }));
  ASSERT_FALSE(child.hint());
  dropAt(child, child.middle(*child.armed(kLetters)), {415, 945});
  ASSERT_THAT(child.all(kSlots), SizeIs(3));
  EXPECT_FALSE(child.hint());
}

TEST(SizeSorting, EachToyFitsItsOwnBoxAndTheNextPairWaitsForBoth) {
  constexpr Point kBigBox{180, 540};
  constexpr Point kSmallBox{507, 500};
  Child child({.start = "MiniGameView1"});
  ASSERT_TRUE(reach(child, "MGSmallBigGameBg.png"));
  for (int pair = 1; pair <= 5; ++pair) {
    const auto big = child.armed("MGSmallBigGameToyB_?.png").value();
    const auto small = child.armed("MGSmallBigGameToyS_?.png").value();
    // Equal endings mean the same toy in two sizes.
    EXPECT_EQ(numbers(big), numbers(small));
    // Both go into the wrong box first and must return, still armed, to where they lay.
    dropAt(child, child.middle(big), kSmallBox);
    dropAt(child, child.middle(small), kBigBox);
    for (const auto& toy : {big, small}) {
      EXPECT_LT(distance(child.middle(child.armed(toy.file).value()), child.middle(toy)), 1);
    }

    dropAt(child, child.middle(small), kSmallBox);
    child.wait(1);
    EXPECT_TRUE(child.armed(big.file));
    // The pattern has one character before ".png", so the toy just sorted, whose name ends in
    // _1.png, does not match. A hit would be the next pair's small toy, come too early.
    EXPECT_FALSE(child.sees("MGSmallBigGameToyS_?.png"));
    dropAt(child, child.middle(big), kBigBox);
    child.wait(0.2);
    EXPECT_THAT(child.all("MGSmallBigGameToy?_?_1.png"), SizeIs(2 * pair));
  }
}

TEST(Jigsaw, TheGuideStandsOnlyWhileItsPieceIsHeldAndNoOtherSlotTakesIt) {
  Child child({.start = "MiniGameView1"});
  ASSERT_TRUE(reach(child, "MGMiniPuzzlePopupBg.png"));
  EXPECT_THAT(child.all(kPieces), IsEmpty());
  const auto thumbnail = child.armed(kThumbnails).value();
  child.down(child.middle(thumbnail));
  const auto guide = child.all(kGuides).front();
  // From the last underscore, unlike numbers(): the guide and the thumbnail are compared by piece
  // alone, for instance "_11.png".
  const auto pieceNumber = [](const std::string& file) { return file.substr(file.rfind('_')); };
  EXPECT_EQ(pieceNumber(guide.file), pieceNumber(thumbnail.file));
  EXPECT_EQ(guide.node->tint(), DropGuide::kGrey);
  // Picks the side of the board away from the guide: x = 496 for a guide left of 315, otherwise
  // 136.
  child.move({guide.box.centre().x < 315 ? 496 : 136, 546});
  child.up();
  child.wait(0.75);
  EXPECT_THAT(child.all(kPieces), IsEmpty());
  EXPECT_THAT(child.all(kGuides), IsEmpty());
  EXPECT_THAT(child.all(kThumbnails, kArmed), SizeIs(3));
  EXPECT_TRUE(child.hint());
}

TEST(Jigsaw, TheHandLeadsToTheSlotWhicheverPieceComesFirst) {
  std::set<int> firstPieces;
  for (std::uint64_t seed = 1; seed <= 200 && firstPieces.size() < 12; ++seed) {
    Child child({.seed = seed, .start = "MiniGameView1"});
    ASSERT_TRUE(reach(child, "MGMiniPuzzlePopupBg.png"));
    // "_2_11.png" without its first three characters is "11.png", which reads as 11. This relies
    // on a photo number of one digit.
    const int piece = std::stoi(numbers(child.all(kThumbnails).front()).substr(3));
    // Many seeds begin with a piece that has been tried already; those are skipped to save the
    // drag.
    if (!firstPieces.insert(piece).second) continue;
    const HintHand::Hint hint = child.hint().value();
    child.drag(hint.from, hint.to);
    child.wait(1);
    EXPECT_THAT(child.all(kPieces, kPlaced), SizeIs(1)) << "piece " << piece;
  }
  EXPECT_THAT(firstPieces, SizeIs(12));
}

TEST(Jigsaw, EachOfTheHubsPhotosComesBackWholeThreePiecesAtATime) {
  std::set<std::string> photos;
  for (std::uint64_t seed = 1; seed <= 20 && photos.size() < 3; ++seed) {
    Child child({.seed = seed, .start = "MiniGameView1"});
    // The first two characters, such as "_2", are the photo's number. They select that photo's
    // pieces further down.
    const std::string photo = numbers(child.sees("MGMiniGamePuzzlePhoto_*").value()).substr(0, 2);
    if (!photos.insert(photo).second) continue;
    ASSERT_TRUE(reach(child, "MGMiniPuzzlePopupBg.png"));
    for (int placed = 0; placed < 12; ++placed) {
      // The tray is refilled only when it is empty: it holds 3, 2, 1 and then 3 again.
      ASSERT_THAT(child.all(kThumbnails, kArmed), SizeIs(3 - placed % 3));
      PlayThrough::of("MiniGameView1")->move(child);
      child.wait(placed < 11 ? 1.5 : 0.5);
    }
    const auto pieces = child.all("MGPuzzleMainPices" + photo + "_*");
    EXPECT_THAT(pieces, SizeIs(12));
    for (const auto& piece : pieces) {
      // A placed piece must have lost any tint and be at full size, or the photo would not look
      // whole.
      EXPECT_EQ(piece.node->tint(), kWhite);
      EXPECT_EQ(piece.node->scaleX(), 1);
    }
    EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
  }
  EXPECT_THAT(photos, SizeIs(3));
}

}  // namespace
}  // namespace daycare
