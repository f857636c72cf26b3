/*
 * Works a CategoryPanel by taps and drags on the pictures in sight, as a child would.
 * ChoosingScene writes each report of the panel into a diary, which the tests compare in order.
 * The panel moves in its own time, so the waits between touches matter: some let a movement
 * finish, others stop just short of one.
 */
#include "kit/category_panel.h"

#include <gmock/gmock.h>

#include "support/child.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDoneButton = "SettingItem5.png";
constexpr const char* kHand = "head_click*";

// Two categories, with more items than their frame can show, and a diary of what the panel reports.
struct ChoosingScene : ActivityScene {
  ChoosingScene() : ActivityScene({.backdrop = "PottyViewBG.png"}) { chooser.slideIn(); }

  // The callback keeps a pointer to the scene, which must outlive the panel's use of it. An entry
  // reads like "chosen 2/1": category, then item.
  std::function<void(const CategoryPanel::Choice&)> note(const char* what) {
    return [this, what](const CategoryPanel::Choice& choice) {
      diary.push_back(what + numbered(" %d/%d", choice.category, choice.item));
    };
  }

  // Stands before the panel, whose callbacks write to it, so that it is made first and destroyed
  // last.
  std::vector<std::string> diary;
  CategoryPanel chooser{*this,
                        {.strip = "DressupViewThumbPenal.png",
                         .categoryThumbnails = "DressupViewThumb_%d.png",
                         .itemCounts = {20, 20},
                         .itemThumbnails = "DressupThumbItem_%d_%d.png",
                         .onChosen = note("chosen"),
                         .onApplied = note("applied"),
                         .onLeaving = [this] { diary.emplace_back("leaving"); },
                         .onDone = [this] { diary.emplace_back("done"); }}};
};

class CategoryPanelTest : public testing::Test {
 protected:
  CategoryPanelTest() { child.wait(0.6); }

  // Looks the scene up afresh each time, and throws if another one is running.
  std::vector<std::string>& diary() { return dynamic_cast<ChoosingScene&>(*director().scene()).diary; }
  Point placeOf(const std::string& file) { return child.middle(child.sees(file).value()); }
  Point item(int category, int number) {
    return placeOf(numbered("DressupThumbItem_%d_%d.png", category, number));
  }
  void tapCategory(int number) { child.tap(placeOf(numbered("DressupViewThumb_%d.png", number))); }
  // The wait is just past the opening, which still blocks touches after 1.4 seconds.
  void open(int category) {
    tapCategory(category);
    child.wait(1.6);
  }
  void choose(int category, int number) {
    child.tap(item(category, number));
    child.wait(1);
  }

  Child child{{.scene = [] { return std::make_unique<ChoosingScene>(); }}};
};

TEST_F(CategoryPanelTest, OpensOneListAtATimeAndHintsAtTheFirstOnly) {
  tapCategory(1);
  child.wait(1.4);
  EXPECT_FALSE(child.mayTouch());
  child.wait(0.15);
  EXPECT_TRUE(child.sees(kHand, kDone));

  tapCategory(1);
  EXPECT_TRUE(child.mayTouch()) << "it is open already";
  open(2);
  EXPECT_FALSE(child.sees("DressupThumbItem_1_*"));
  EXPECT_TRUE(child.sees("DressupThumbItem_2_1.png"));
  EXPECT_FALSE(child.sees(kHand));
}

TEST_F(CategoryPanelTest, AppliesATappedItemButNotAScrolledAClippedOrTheSelectedOne) {
  open(1);
  // Noted before the drag, as the item is out of sight afterwards and its column is needed for the
  // taps.
  const Point lowest = item(1, 1);
  child.drag(item(1, 3), item(1, 3) - Point{0, 300});
  child.wait(3);
  ASSERT_FALSE(child.sees("DressupThumbItem_1_1.png"));
  const Rect frame = child.sees("BCVSubPenal.png")->box;
  // These land 5 and 25 from the frame's bottom edge and must choose nothing, and neither may the
  // drag before them.
  for (const int inRim : {5, 25}) child.tap({lowest.x, frame.bottom() + inRim});
  EXPECT_THAT(diary(), IsEmpty());

  open(2);
  // The second tap hits the item that is already selected, so four taps give only three pairs of
  // entries.
  for (const int number : {1, 1, 2, 1}) choose(2, number);
  EXPECT_THAT(diary(), ElementsAre("chosen 2/1", "applied 2/1", "chosen 2/2", "applied 2/2", "chosen 2/1",
                                   "applied 2/1"));
}

TEST_F(CategoryPanelTest, TheDoneButtonWaitsForEveryCategoryAndEndsTheChoosingOnce) {
  open(1);
  choose(1, 1);
  // A second choice in the same category must not count for the other one.
  choose(1, 2);
  open(2);
  child.tap(item(2, 1));
  // The button is due between 0.8 and 0.95 seconds after the tap.
  child.wait(0.8);
  EXPECT_FALSE(child.sees(kDoneButton));
  child.wait(0.15);

  // Drops the entries of the choosing, so that only the ending is compared.
  diary().clear();
  // Its place is kept because the button goes away, while the taps carry on at the same point for
  // two seconds.
  const Point done = placeOf(kDoneButton);
  for (int taps = 0; taps < 20; ++taps) {
    child.tap(done);
    child.wait(0.1);
  }
  EXPECT_THAT(diary(), ElementsAre("leaving", "done"));
  EXPECT_FALSE(child.sees("Dressup*") || child.sees(kDoneButton));
}

}  // namespace
}  // namespace daycare
