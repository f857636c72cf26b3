/*
 * Builds the scrolling activity list and handles its three buttons. The constructor dresses the
 * frame and fills it with a scroll view, the thumbnails and a slider that moves the same view.
 * Thumbnails, slider and buttons share one tap lock, so a tap on one can hold off the others until
 * its action has run.
 */
#include "shell/activity_list.h"

#include "bridge/java_calls.h"
#include "shell/character_selection.h"
#include "shell/list_slider.h"
#include "shell/music.h"
#include "shell/thumbnails.h"

namespace daycare {
namespace {

constexpr Point kLastThumbnail{440, 360};
constexpr ListSlider::Layout kSlider{
    .track = {590, 450}, .knobY = 523, .lowest = 218, .highest = 686, .travel = 460};

// From the bottom right to the top left. Answers how high the list is.
float layOut(const Thumbnails& thumbnails) {
  Point at = kLastThumbnail;
  for (int position = Total_Level; position >= 1; --position) {
    Thumbnail& thumbnail = thumbnails.at(position);
    thumbnail.setPosition(at);
    const Size size = thumbnail.size();
    // With thumbnails of 200 by 150, an even position at {440, 360} puts the next at {230, 360},
    // and that odd one puts its successor at {440, 535}.
    at = position % 2 == 0 ? Point{at.x - size.width - 10, at.y}
                           : Point{kLastThumbnail.x, at.y + size.height + 25};
  }
  return at.y - 130;
}

}  // namespace

NewLevelScreen::NewLevelScreen() {
  frame_.setPicture("Level_Popup 2.png");  // the dotted look; the plain frame is of the same size
  director().pictures().purge();
  restartBackgroundMusic();
  fillFrame();
  moreGamesButton_.run(forever(scaleTo(0.5, 0.92, 1), scaleTo(0.5, 1, 0.92), scaleTo(0.5, 1)));
  videoButton_.run(delay(2), videoButtonDance(1.1, 1, 0.3));
  setTouchEnabled(true);
}

void NewLevelScreen::fillFrame() {
  const Size window{frame_.size().width, frame_.size().height - 15};
  auto& view = frame_.add<ScrollView>(ScrollView::Direction::kVertical, window, Point{0, 7.5});
  auto& burst =
      view.content().addParticles("CunnectPartical_2.plist", {565, 250}, {.z = 100, .globalZ = 100});
  auto& thumbnails = frame_.add<Thumbnails>(
      view, lock_,
      Thumbnails::Manner{
          .look = {.scale = 0.98},
          .pressedScale = 0.9,
          .onChosen = [&burst](const Thumbnail& chosen) { burst.restartAt(chosen.position()); },
      });
  // The height is known only once the thumbnails are placed, so the layout runs here, before the
  // range is asked for.
  view.setContentSize({window.width, layOut(thumbnails)});
  thumbnails.showOff(0, -view.range());
  layer_.add<ListSlider>(view, lock_, kSlider);
}

bool NewLevelScreen::onTouchesBegan(const Touch& touch) {
  // While an earlier tap is still being carried out, new touches are turned away.
  if (lock_.engaged()) return false;
  if (backButton_.isUnder(touch)) {
    lock_.press(backButton_, 2, [] { director().replaceScene(CharcterSelection::createScene, 0.5); });
  } else if (moreGamesButton_.isUnder(touch)) {
    lock_.press(moreGamesButton_, 1, Plovix::showMoreApps);
  } else if (videoButton_.isUnder(touch)) {
    lock_.press(videoButton_, 0.6, openVideoChannel);
  }
  return true;
}

}  // namespace daycare
