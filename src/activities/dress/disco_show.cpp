#include "activities/dress/disco_show.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/engine.h"
#include "kit/conventions.h"
#include "kit/motions.h"
#include "shell/music.h"
#include "shell/screen_fit.h"

namespace daycare {
namespace {

constexpr std::array<Point, 5> kFloorSpots{{{639, 377}, {506, 258}, {246, 250}, {53, 337}, {104, 466}}};

Point ballHome() { return fromTop(320, 1020); }

std::string ownColour(int spot) { return numbered("Dark_Light_Floor_%d.png", spot + 1); }

// Each spot takes on its neighbour's colour, so the colours travel round the carpet.
Action chaseColours(int spot) {
  auto colours = frames("Dark_Light_Floor_%d.png", kFloorSpots.size(), 1);
  std::ranges::rotate(colours, colours.end() - spot);
  return forever(animate(0.5, colours));
}

void switchOff(Sprite& light) {
  light.stopActions();
  light.hide();
}

}  // namespace

DiscoShow::DiscoShow(Node& layer, Sprite& room, Sprite& darkness, Callback onCheer)
    : room_(room),
      lit_(room.file()),
      darkness_(darkness),
      onCheer_(std::move(onCheer)),
      rays_(layer.addSprite("Dark_Light_Rays.png", fromTop(320, 975), {.hidden = true})),
      glow_(layer.addSprite("Dark_Light_Glow.png", ballHome(), {.hidden = true})),
      ball_(layer.addSprite("Dark_Light_Ball_1.png", ballHome() + EntryOffset::kAbove)),
      star_(layer.addSprite("Dark_Light_star.png", fromTop(320, 980), {.opacity = 0})) {
  for (int spot = 0; spot < std::ssize(kFloorSpots); ++spot) {
    floorSpots_.push_back(&layer.addSprite(ownColour(spot), kFloorSpots[spot], {.hidden = true}));
  }
}

void DiscoShow::LightBallStart(Mode mode) { mode == Mode::kOn ? begin() : end(); }

void DiscoShow::begin() {
  darkness_.run(forever(delay(3), onCheer_));
  audio().stopMusic();
  audio().playMusic(numbered("party_music_%d.mp3", randomInt(1, 5)));
  ball_.run(
      moveTo(0.5, ballHome()), [this] { lightUp(); },
      forever(animate(0.1, frames("Dark_Light_Ball_%d.png", 1, 3))));
  for (int spot = 0; spot < std::ssize(floorSpots_); ++spot) {
    floorSpots_[spot]->run(delay(1), appear(), chaseColours(spot));
  }
}

void DiscoShow::lightUp() {
  const auto shine = [this] {
    glow_.run(appear(), pulse(1, 1.1));
    star_.run(delay(1), forever(fadeTo(1, 255), fadeTo(2, 0)));
  };
  // The room with the darkness laid over it is decoded while the darkness fades in.
  room_.expectPicture(director().pictures().layered(lit_, darkness_.file()));
  darkness_.run(fadeTo(1, 255), [this] { settleDarkness(true); });
  // They make one full turn in the whole party, however often the show is switched on.
  rays_.run(delay(0.5), appear(), shine, rotateBy(5, 360 - rays_.rotation()));
}

void DiscoShow::end() {
  restartBackgroundMusic();
  for (int spot = 0; spot < std::ssize(floorSpots_); ++spot) {
    switchOff(*floorSpots_[spot]);
    floorSpots_[spot]->setPicture(ownColour(spot));
  }
  switchOff(glow_);
  switchOff(rays_);
  ball_.stopActions();
  ball_.setPicture("Dark_Light_Ball_1.png");
  ball_.run(moveTo(0.5, ballHome() + EntryOffset::kAbove));
  star_.stopActions();
  star_.setOpacity(0);
  darkness_.stopActions();
  settleDarkness(false);
  darkness_.run(fadeTo(0.5, 0));
}

// Laid over the room once and for all, the darkness costs a copy of the room in each frame; over it in each
// frame, it would be a screenful of blending.
void DiscoShow::settleDarkness(bool settled) {
  room_.setPicture(settled ? director().pictures().layered(lit_, darkness_.file())
                           : director().pictures().get(lit_));
  darkness_.setVisible(!settled);
}

}  // namespace daycare
