/*
 * Leads the girl through her toys one at a time. HandEffect() offers the toy of a step; once that
 * toy is done the room cheers and, after a short delay, calls HandEffect() with the next, until
 * the last step completes the activity. The clock, the doll and the shape board each open a popup
 * that takes two callbacks: one changes how the toy looks in the room, and the other, given to
 * open(), celebrates and moves on.
 */
#include "activities/play/play_room.h"

#include <utility>

#include "activities/play/clock_puzzle.h"
#include "activities/play/doll_dressing.h"
#include "activities/play/shape_puzzle.h"

namespace daycare {

PayRoom::PayRoom() : FigureScene({.backdrop = "PayRoomBG.png"}) {
  horse_.run(forever(rotateTo(1, -5), rotateTo(2, 5)));
  seatGirl();
  scatterShapes();
  // Built only now, so that the stand and the rings are added to the UI layer after the floor
  // shapes.
  rings_.emplace(*this, [this] { finishRings(); });
  lockNode().run(delay(1), [this] { HandEffect(PlayRoomStep::kRings); });
}

void PayRoom::seatGirl() {
  addGirl({.at = {326, 392}});
  girl().wearOwnDress();
  girl().hopsInPlace = true;
  girl().startBabbling();
  run(delay(5), [this] { CharcterAnimation(); });
}

// These lie in front of her; the fourth has rolled behind her.
void PayRoom::scatterShapes() {
  constexpr std::pair<int, Point> kShapes[]{{1, {65, 209}}, {2, {85, 315}}, {3, {189, 220}}, {5, {592, 304}}};
  for (const auto& [number, at] : kShapes) {
    floorShapes_.push_back(&uiLayer().addSprite(numbered("PlayShapeFloor_%d.png", number), at));
  }
}

void PayRoom::HandEffect(PlayRoomStep step) {
  switch (step) {
    case PlayRoomStep::kRings: rings_->offerRings(); break;
    case PlayRoomStep::kClock: offerToy(clock_, {290, 915}, [this] { ClockPopupOpen(); }); break;
    case PlayRoomStep::kDoll: offerToy(roomDoll_, {111, 485}, [this] { DollPopupOpen(); }); break;
    case PlayRoomStep::kShapeBoard: offerToy(shapeBoard_, {127, 686}, [this] { ShapePopupOpen(); }); break;
    case PlayRoomStep::kComplete:
      girl().celebrate();
      CompletionCall();
      break;
  }
}

// The toy comes forward when its turn comes, or the hand would point at a pigtail that hangs over it.
void PayRoom::offerToy(Sprite& toy, Point hintAt, Callback open) {
  toy.setZ(1);
  hand().tapAt(hintAt, -60);
  offerTap(toy, [this, &toy, open = std::move(open)] {
    playSound("ButtonTap.mp3");
    // Locked before the squeeze, since a second tap during it would open the popup again.
    InputLock(1.3);
    toy.run(squeeze(0.2, 0.9), open);
  });
}

void PayRoom::finishRings() {
  cheerAt(RingToy::kStand);
  lockNode().run(delay(0.3), [this] { HandEffect(PlayRoomStep::kClock); });
}

void PayRoom::ClockPopupOpen() {
  const auto mendClock = [this] { clock_.setPicture("PlayRoomClock_2.png"); };
  add<ClockPuzzle>(*this, mendClock).open([this] { applaud(clock_, PlayRoomStep::kDoll); });
}

void PayRoom::DollPopupOpen() {
  const auto handOver = [this](const Doll& dressed) {
    roomDoll_.hide();
    // Dressed before it is shown, so the doll does not appear in other clothes first.
    dressedDoll_.dressLike(dressed);
    dressedDoll_.show();
  };
  const auto admire = [this] {
    girl().celebrate();
    sparkle(dressedDoll_.position());
    playSound("puzzle_success.mp3");
  };
  add<DollDressing>(*this, handOver).open([this, admire] {
    run(delay(0.2), admire, delay(0.3), [this] { HandEffect(PlayRoomStep::kShapeBoard); });
  });
}

void PayRoom::ShapePopupOpen() {
  const auto tidyUp = [this] {
    // These include the fourth shape, which is in the list from the start and lies on the figure
    // layer.
    for (Sprite* shape : floorShapes_) shape->hide();
    shapeBoard_.setPicture("PlayRoomShapeBoard_1.png");
  };
  add<ShapePuzzle>(*this, tidyUp).open([this] { applaud(shapeBoard_, PlayRoomStep::kComplete); });
}

// The toy is held by reference until the first delay is over, so it must be one of the room's own
// sprites and not a temporary.
void PayRoom::applaud(const Node& toy, PlayRoomStep next) {
  run(
      delay(0.5), [this, &toy] { cheerAt(toy.position()); }, delay(0.3), [this, next] { HandEffect(next); });
}

void PayRoom::cheerAt(Point toy) {
  stars_.restartAt(toy);
  playSound("puzzle_success.mp3");
  girl().celebrate();
}

}  // namespace daycare
