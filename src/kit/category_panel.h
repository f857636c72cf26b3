#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scroll_view.h"
#include "kit/activity_scene.h"
#include "kit/done_button.h"

namespace daycare {

// A column of thumbnails in its frame, item 1 at the bottom, or a row of them, item 1 on the left.
class ItemList : public ScrollView {
 public:
  // Lengths are along the list.
  struct Layout {
    Direction direction = Direction::kVertical;
    double margin = 30;   // of the frame, at either end, where the items slide out of sight
    double first = 70;    // from the start of the content to the middle of item 1
    double gap = 5;       // between neighbours; less than 0 where they overlap
    double last = 30;     // from the end of the content back to where a further item would begin
    double across = 0.5;  // where the middles lie across the frame, as a share of its breadth
  };

  ItemList(Size frame, const std::vector<std::string>& thumbnails, Layout layout);

  void shut();
  // Pops open and rolls from its last items to its first.
  void rollOpen();
  // The number of the item that shows under the finger, or 0.
  int itemUnder(const Touch& touch) const;
  const std::vector<Sprite*>& items() const { return items_; }

 private:
  std::vector<Sprite*> items_;
};

// Dressing or decorating by category: a strip of categories, a list of items for each, and a button that
// appears once every category has been tried. Categories and items count from 1.
class CategoryPanel {
 public:
  struct Choice {
    int category;
    int item;
    Point tappedAt;
  };

  struct Setup {
    std::string strip;
    bool stripWaitsBelow = true;     // until slideIn()
    std::string categoryThumbnails;  // a pattern with the category
    double firstX = 80;
    double spacing = 98;
    std::vector<int> itemCounts;
    std::string itemThumbnails;  // a pattern with the category and the item
    double itemGap = 5;
    std::string listFrame = "BCVSubPenal.png";
    bool listHintAtOnce = true;  // or only when the hand starts tapping
    int handRotation = 0;
    double doneScale = 1.3;
    std::optional<double> donePressedScale;

    std::function<void(const Choice&)> onChosen;   // at the tap: send a copy flying with flyCopy
    std::function<void(const Choice&)> onApplied;  // 0.4 s later: show the item and its particles
    Callback onLeaving;  // the done button has been pressed and the panels slide away
    Callback onDone;     // 0.5 s after that
  };

  CategoryPanel(ActivityScene& scene, Setup setup);

  // Brings the strip up and has the hand tap its first category.
  void slideIn();
  // A copy of a picture flies to a place in 0.4 s, growing to full size, and vanishes.
  Sprite& flyCopy(const std::string& picture, Point from, Point to);

 private:
  struct Category {
    Sprite& thumbnail;
    Sprite& tick;
    ItemList& list;
    bool applied = false;
  };

  void addCategory(int number);
  Category& open() { return categories_[openCategory_ - 1]; }
  void openCategory(int number);
  void ThumbEnteryEffect();
  void listReady();
  void tapList(const Touch& touch);
  void DressupTap(const Choice& choice);
  void ItemComplateChack();
  void leave();

  ActivityScene& scene_;
  Setup setup_;
  Sprite& strip_;
  ParticleSystem& tickStars_;
  Sprite& frame_;
  DoneButton& doneButton_;
  std::vector<Category> categories_;
  int openCategory_ = 0;
  int selectedItem_ = 0;
};

}  // namespace daycare
