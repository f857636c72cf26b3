/*
 * Switches the radio on and off with one button and lets notes rise while it plays. Both offers go
 * through offerButton and differ in their tag and in what happens once the button is back up.
 */
#include "activities/care/bedside_radio.h"

namespace daycare {
namespace {

constexpr Point kButtonUp{174, 192};
constexpr Point kButtonDown{174, 185};
constexpr Point kSpeaker{24, 651};

}  // namespace

BedsideRadio::BedsideRadio(ActivityScene& scene)
    : Sprite("SleppingViewRadio.png"),
      scene_(scene),
      button_(addSprite("SleppingViewRadioBtn.png", kButtonUp)) {
  setPosition({-22, 640});
}

void BedsideRadio::offerSwitchOn(Callback next) {
  const auto play = [this] { schedule("SoundEffect", 1, 0.5, [this] { SoundEffect(); }); };
  offerButton(kArmed, play, std::move(next));
}

void BedsideRadio::offerSwitchOff(Callback next) { offerButton(kArmedAgain, {}, std::move(next)); }

void BedsideRadio::offerButton(ActiveTag tag, Callback backUp, Callback next) {
  scene_.hand().tapAt({71, 745}, -60);
  const auto press = [this, backUp, next] {
    // Each press stops the notes; only switching on starts them again, through backUp. The lock of
    // 0.8 outlasts the press, which takes 0.2 + 0.2 + 0.3 = 0.7 seconds.
    unschedule("SoundEffect");
    scene_.InputLock(0.8);
    button_.run(moveTo(0.2, kButtonDown), moveTo(0.2, kButtonUp), backUp, delay(0.3), next);
  };
  scene_.offerTap(button_, press, tag);
}

void BedsideRadio::SoundEffect() {
  // The note is a child of the radio's parent, so kSpeaker is a place in the room and the radio
  // must already have been added. Each note removes itself after two seconds.
  Sprite& RadioNote = parent()->addSprite(numbered("SleppingViewSoundPart_%d.png", randomInt(1, 3)), kSpeaker,
                                          {.scale = 0.6});
  const Point end{kSpeaker.x + randomInt(-50, 50), randomInt(800, 900)};
  const double endScale = director().random().around(0.4, 0.1);
  RadioNote.run(together(moveTo(2, end), scaleTo(2, endScale)), removeSelf());
}

}  // namespace daycare
