/*
 * Seats the girls and lets the player choose one. They are made off screen and slide in one after
 * another; the last to arrive starts a show in which a random girl hops and the next is drawn when
 * she is done. A tap on a girl stops the show, stores her number in the app state, sends the
 * analytics and leads to the level screen. The lock holds off taps and the back key meanwhile.
 */
#include "shell/character_selection.h"

#include "bridge/analytics_relay.h"
#include "bridge/java_calls.h"
#include "shell/activity_list.h"
#include "shell/application.h"
#include "shell/home_screen.h"

namespace daycare {
namespace {

struct Seat {
  const char* name;
  Point slot;
  Point offScreen;
};

constexpr std::array<Seat, kGirlCount> kSeats{{
    {"Maria", {170, 600}, {-630, 600}},
    {"Isabella", {470, 600}, {1270, 600}},
    {"Ada", {170, 230}, {-630, 230}},
    {"Himari", {470, 230}, {1270, 230}},
}};
constexpr Point kSpotlight{320, 460};
constexpr double kGirlScale = 0.75;

// Girls count from 1 and the table from 0, so girl 4 reads kSeats[3]. The number must lie between
// 1 and kGirlCount.
const Seat& seat(int girl) { return kSeats[girl - 1]; }

TextStyle lettering() {
  return {.font = "BRITANIC.TTF", .size = 50, .shadow = Point{-2, -2}, .shadowBlur = 2};
}

void goHome() { director().replaceScene(MainScreen::createScene, 0.5); }

}  // namespace

CharcterSelection::CharcterSelection() {
  // It hangs from the top of the screen, over the buttons, whatever the screen's shape.
  layer_.addSprite("CharacterSelectionBunting.png", fromTop(320, 1096));
  videoButton_.run(delay(2), videoButtonDance(0.8, 0.9));
  layer_.add<Label>("Character Selection", lettering(), Point{316, 803});
  // GirlSet looks the girls up in girls_, so they must all be added before it runs.
  for (int number = 1; number <= kGirlCount; ++number) addGirl(number);
  GirlSet();
  setTouchEnabled(true);
  setKeysEnabled(true);
}

void CharcterSelection::addGirl(int number) {
  auto& newcomer = layer_.add<PosingGirl>(number, seat(number).offScreen, Look{.scale = kGirlScale}, 4);
  newcomer.addSprite("RoomDecoMainitem_6_4.png", {155, 25}, {.z = -1, .scale = 0.7});
  newcomer.add<Label>(seat(number).name, lettering(), Point{155, -40});
  girls_[number - 1] = &newcomer;
}

void CharcterSelection::GirlSet() {
  for (int number = 1; number <= kGirlCount; ++number) {
    // The starts are half a second apart: girl 1 sets off after 0.5 seconds and girl 4 after 2.
    girl(number).run(delay(0.5 * number), sound("Panel Entry.mp3"),
                     moveTo(0.5, seat(number).slot).eased(Ease::kElasticOut), [this, number] {
                       // The last girl to set off is the last to arrive, so the show starts once,
                       // with everyone seated.
                       if (number == kGirlCount) girlAction();
                     });
  }
}

void CharcterSelection::girlAction() {
  const int number = randomInt(1, kGirlCount);
  // The next draw hangs at the end of this girl's own actions, so stopping them ends the show. The
  // same girl may be drawn twice running.
  girl(number).run(jumpTo(2, seat(number).slot, 20, 3), repeat(3, squeeze(0.5, 0.78, kGirlScale)), delay(2),
                   [this] { girlAction(); });
}

bool CharcterSelection::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged()) return false;
  if (homeButton_.isUnder(touch)) {
    lock_.click(2);
    homeButton_.run(squeeze(0.2, 1.1, 1.2), goHome);
  } else if (moreGamesButton_.isUnder(touch)) {
    lock_.click(0.6);
    moreGamesButton_.run(squeeze(0.2, 1, 1.1), Plovix::showMoreApps);
  } else if (videoButton_.isUnder(touch)) {
    lock_.press(videoButton_, 0.6, openVideoChannel);
  } else {
    // choose() engages the lock, which ends the loop. Where two pictures overlap, only the lower
    // number is chosen.
    for (int number = 1; number <= kGirlCount && !lock_.engaged(); ++number) {
      if (girl(number).isUnder(touch)) choose(number);
    }
  }
  return true;
}

void CharcterSelection::onKeyReleased(Key key) {
  if (key == Key::kBack && !lock_.engaged()) goHome();
}

void CharcterSelection::choose(int number) {
  lock_.click(3);
  app().state.GirlSelected = number;
  setRelayTexts(
      {std::string("CharacterSelected_") + seat(number).name, "CharacterSelected", "CharacterSelectedId"});
  Plovix::FireBaseEvent();

  for (int each = 1; each <= kGirlCount; ++each) {
    // A girl may still be sliding in or performing. Stopping her also drops the callback that
    // would go on with the show, and the scale is reset because a squeeze may have been cut short.
    girl(each).stopActions();
    girl(each).setScale(kGirlScale);
    if (each != number) girl(each).run(moveTo(0.5, seat(each).offScreen));
  }
  girl(number).cheer();
  // The particles wait until she has reached the spotlight, and the scene changes only after her
  // squeeze.
  girl(number).run(
      together(moveTo(0.5, kSpotlight), scaleTo(0.5, 1)), [this] { choiceParticles_.restartAt(kSpotlight); },
      squeeze(0.3, 1.1), [] { director().replaceScene(NewLevelScreen::createScene, 0.5); });
}

}  // namespace daycare
