/*
 * Runs nine steps in a fixed order: seven chores, the lamp and the decorating. Each of the first
 * eight moves the sequencer on through the callback from nextStep(); decorating, the last, ends in
 * complete() instead. The girl waits off to the side until the decoration reports that its panels
 * are leaving, and then slides onto the rug.
 */
#include "activities/outdoor/room_cleaning.h"

namespace daycare {
namespace {

constexpr Point kOnTheRug{320, 215};

}  // namespace

RoomCleaning::RoomCleaning()
    : FigureScene({.backdrop = "RoomDecoMainitem_1_1.png"}),
      decoration_(
          *this, room_, [this] { bringGirlIn(); }, [this] { complete(); }),
      CleaningStep({
          [this] { dusting_.start(); },
          [this] { binning_.start(); },
          [this] { sponging_.start(); },
          [this] { tidying_.start(); },
          [this] { mopping_.start(); },
          [this] { scrubbing_.start(); },
          [this] { polishing_.start(); },
          [this] { offerLamp(); },
          [this] { decoration_.start(); },
      }) {
  addGirl({.at = kOnTheRug + EntryOffset::kFarRight,
           .face = kFaceInFront,
           .repertoire = Repertoire::dancing(),
           .glancePauses = AtGate::kNever,
           .glanceResumes = AtGate::kNever,
           .eyesFollow = false},
          addLayer());  // she comes in in front of the departing panels
  girl().wearFixedOutfit();
  girl().HopHome = kOnTheRug;
  lockNode().run(delay(1), [this] { ToolEffect(); });
}

Callback RoomCleaning::nextStep() {
  // The chores take this callback while they are constructed, before CleaningStep exists. It
  // captures only `this` and reaches the sequencer when it is called.
  return [this] { CleaningStep.next(); };
}

// The offer is good for one tap, so the tag that decorating gives the lamp later does not arm it again.
void RoomCleaning::offerLamp() {
  offerTap(room_.lamp(), [this] { lightRoom(); });
  hand().slide({80, 826}, {215, 835}, 1, Room::kHandRotation, Room::kHandRotation);
}

void RoomCleaning::lightRoom() {
  room_.lamp().setPicture("RoomDecoMainitem_4_1.png");
  const auto praise = [this] { room_.praise(room_.lamp().position()); };
  // The praise waits until the light has grown for 0.5 s, and the next step comes 0.3 s after it.
  room_.light->run(scaleTo(0.5, 1), praise, delay(0.3), nextStep());
}

void RoomCleaning::bringGirlIn() {
  girl().body().run(moveTo(0.5, kOnTheRug), [this] {
    girl().celebrate();
    CharcterAnimation();
    girl().startBabbling();
  });
}

void RoomCleaning::complete() {
  girl().celebrate();
  CompletionCall();
}

}  // namespace daycare
