/*
 * Builds the strip of thumbnails along the bottom edge, least played first, inside a sideways
 * scroll view. A tap reaches the host through its callback, and leaveHost() runs before the switch
 * to restore the music and clear the quit flag.
 */
#include "shell/activity_strip.h"

#include <utility>

#include "shell/activity_order.h"
#include "shell/music.h"
#include "shell/thumbnails.h"

namespace daycare {
namespace {

constexpr int kStripGlobalZ = 51;

void leaveHost() {
  restartBackgroundMusic();
  app().state.IsQuitBool = false;
}

}  // namespace

PopupLevel::PopupLevel(Callback onChosen) : Layer({}, {.z = 19, .globalZ = kStripGlobalZ}) {
  director().pictures().purge();
  Sprite& band = addSprite("PopupLevelDownPenal.png", fromBottom(320, 125), {.globalZ = kStripGlobalZ});
  auto& view = band.add<ScrollView>(ScrollView::Direction::kHorizontal, band.size(), Point{});
  view.setGlobalZ(kStripGlobalZ);
  auto& thumbnails =
      band.add<Thumbnails>(view, lock_,
                           Thumbnails::Manner{
                               .look = {.globalZ = kStripGlobalZ, .scale = 0.8},
                               .pressedScale = 0.7,
                               .onChosen = [tell = std::move(onChosen)](const Thumbnail&) { tell(); },
                               .beforeSwitch = leaveHost,
                           });

  Point slot = fromLeft(270, band.centre().y);
  for (const int position : LeastPlayedFirst()) {
    thumbnails.at(position).setPosition(slot);
    // Neighbours are set 20 closer than their width: one that is 200 wide moves the next by 180.
    slot.x += thumbnails.at(position).size().width - 20;
  }
  // Gives back the 20 taken off after the last thumbnail.
  view.setContentSize({slot.x + 20, band.size().height});
  thumbnails.showOff(-view.range(), 0);
}

}  // namespace daycare
