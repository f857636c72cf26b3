/*
 * Runs potty training as a chain of steps, each started from the callback of the one before. The
 * girl is carried to the chair, has her tummy rubbed, waits for the clock, and loses the dirty
 * diaper to the bin. She is then set aside while the chair is wiped, and carried back for a
 * freshly folded diaper. The two visits to the chair share their code, and the tag of the dirt on
 * the chair tells them apart. Her diapers are layers on her figure that are faded, shown or given
 * a new picture.
 */
#include "activities/care/potty.h"

#include "activities/care/diaper_popup.h"

namespace daycare {
namespace {

constexpr Point kSeat{295, 510};
constexpr Point kTummy{300, 513};
constexpr Point kBinHome{105, 150};
constexpr Point kHintAtChair{333, 439};
// The hand stops well below the arrow over the chair; this reaches it even at the top of its bob.
constexpr Point kCarryReach{0, 35};

Point startPlace() { return fromBottomRight(540, 205); }
Point towelHome() { return fromBottomLeft(125, 170); }
Point packHome() { return fromBottom(310, 180); }
Point hintAtPack() { return fromBottom(334, 154); }

constexpr RubFill kWipe{.step = -1, .threshold = 6};

// The panel shows whenever she is not rubbed, so the bar stands above its buttons.
Point barHome() { return ActivityProgressBar::aboveThePanel(); }

}  // namespace

// chairDirt_ comes first, so furnishRoom runs before the girl exists and may use only what
// FigureScene provides. It also puts the furniture into the figure layer ahead of her.
PottyView::PottyView()
    : FigureScene({.backdrop = "PottyViewBG.png"}),
      chairDirt_(furnishRoom()),
      girl_(addGirl({.at = startPlace() + EntryOffset::kRight, .hair = Hair::kCommon})),
      underpants_(girl_.wear(kUnderForearms, "PottyViewDiper_3.png", {193, 79}, {.hidden = true})),
      wornDiaper_(girl_.wear(kUnderForearms, "PottyViewDiper_1.png", {199, 76})),
      dirtyDiaper_(girl_.wear(kUnderForearms, "PottyViewDiper_2.png", {199, 76}, {.opacity = 0})),
      bin_(uiLayer().addSprite("PottyViewDustbeenBack.png", kBinHome + EntryOffset::kLeft)),
      diaperInBin_(bin_.addSprite("PottyViewDustbeenDayper.png", {126, 299}, {.hidden = true})),
      carriedDiaper_(uiLayer().addSprite("PottyViewDustbeenDayper.png", OffscreenPoint)),
      towel_(uiLayer().addSprite("PottyViewTowel.png", fromBottom(125, 170) + EntryOffset::kLeft)),
      pack_(uiLayer().addSprite("Dyper_Animation_1.png", packHome() + EntryOffset::kBelow,
                                {.scale = 0.5, .anchor = Point{0.5, 0.7}})),
      bar_(uiLayer().add<ActivityProgressBar>(barHome() + EntryOffset::kAbove)) {
  bin_.addSprite("PottyViewDustbeenFront.png", bin_.centre());

  girl_.crying = true;
  // She was added beyond the right edge, so the place to hop on is set to where she will stand.
  girl_.HopHome = startPlace();
  girl_.startBabbling();
  girl_.body().run(delay(1), slideIn(1, startPlace()), [this] {
    CharcterAnimation();
    offerCarryToChair();
  });
}

// Answers the dirt on the chair, the only piece of furniture that the story needs again.
Sprite& PottyView::furnishRoom() {
  constexpr Point kBallHome{553, 390};
  Layer& room = figureLayer();
  room.addSprite("PottyViewPuzzle.png", {12, 432});
  room.addSprite("PottyViewTeady.png", {117, 717});
  room.addSprite("PottyViewRing.png", {30, 720});
  // The shadow keeps the pause and the three repeats of the ball below; change them together. The
  // ball's round takes 2 + 3 * (0.5 + 0.5) = 5 seconds.
  room.addSprite("PottyViewBallShadow.png", kBallHome).run(forever(delay(2), repeat(3, squeeze(0.5, 0.7))));
  room.addSprite("PottyViewBall.png", kBallHome)
      .run(forever(delay(2), repeat(3, moveTo(0.5, {560, 487}), moveTo(0.5, kBallHome))));
  room.addSprite("PottyViewChair.png", {298, 464});
  return room.addSprite("PottyViewChairDurt.png", {292, 414}, {.opacity = 0});
}

void PottyView::offerCarryToChair() {
  offerCarry(kArmed, startPlace(), {300, 560}, [this] { seatGirl(); });
  hand().slide(fromBottomRight(513, 194), kHintAtChair, 1, 90, -90);
}

// Picking her up stops her animation and a miss starts it again. After a hit nothing here does, so
// onDrop has to: seatGirl and standGirlAside both call CharcterAnimation once she has settled.
void PottyView::offerCarry(ActiveTag tag, Point from, Point arrowAt, Callback onDrop) {
  drag().offer({.item = girl_.body(),
                .tag = tag,
                .home = from,
                .tip = kCarryReach,
                .arrowAt = arrowAt,
                .onPickUp = [this] { StopAnimation(); },
                .onDrop = std::move(onDrop),
                .onReturned = [this] { CharcterAnimation(); }});
}

// She sits down twice: first to use the potty, then, once it is clean, for her new diaper.
void PottyView::seatGirl() {
  const auto settle = [this] {
    reward(kSeat);
    girl_.crying = false;
    // Set before celebrate, so that a hop has the seat as its home and not the place she came
    // from.
    girl_.HopHome = kSeat;
    girl_.celebrate();
    CharcterAnimation();
  };
  // The dirt is not kDone on the first visit, which leads to the tummy rub. It is kDone after the
  // wiping, which leads to the new diaper.
  girl_.body().run(moveTo(0.3, kSeat), settle, delay(0.5),
                   [this] { chairDirt_.tag() == kDone ? offerDiaperPack() : startTummyRub(); });
}

void PottyView::startTummyRub() {
  bar_.run(moveTo(0.5, barHome()));
  // The probe serves as the touch area here: onlyIf accepts a touch on her body only above it, and
  // rubTummy measures against it. It has to stay on her tummy until the rub is over.
  probe().setPosition(kTummy);
  hintTummyRub();
  gestures().offer({.item = girl_.body(),
                    .tag = kArmedAgain,
                    .onlyIf = [this](const Touch& touch) { return probe().isUnder(touch); },
                    .onBegin =
                        [this](const Touch&) {
                          playSound("ItemTap.mp3");
                          hand().park();
                          panel().HideSettingPanel();
                        },
                    .onMove = [this](const Touch& touch) { rubTummy(touch); },
                    .onRelease =
                        [this](const Touch&) {
                          panel().ShowSettingPanel();
                          audio().stopAllEffects();
                          InputLock(0.3);
                          hintTummyRub();
                        }});
}

void PottyView::hintTummyRub() {
  hand().HandAnimation({263, 477}, {351, 477}, HintHand::Mode::kRub, 1, 0, 0);
}

void PottyView::rubTummy(const Touch& touch) {
  // A finger at (300, 513) covers x from 280 to 320 and y from 493 to 543, reaching further up
  // than down.
  const Rect fingertip{layerPoint(touch) - Point{20, 20}, {40, 50}};
  if (!fingertip.meets(probe().box())) return;
  tummySound_.play();
  // Each move that meets the tummy adds one percent. The move that reaches 100 still returns here;
  // the next one ends the step.
  if (bar_.fill().percent() < 100) {
    bar_.fill().setPercent(bar_.fill().percent() + 1);
    return;
  }
  // The finger is still down at this point, so the step ends the gesture itself and does the
  // clearing up of onRelease, silence and panel, without bringing the hint back.
  gestures().finish();
  gestures().withdraw(girl_.body());
  audio().stopAllEffects();
  InputLock(1);
  panel().ShowSettingPanel();
  probe().park();
  bar_.run(moveBy(0.3, EntryOffset::kFarAbove), [this] { waitOnThePotty(); });
}

void PottyView::waitOnThePotty() {
  const auto soil = [this] {
    chairDirt_.run(fadeTo(2, 255));
    dirtyDiaper_.run(fadeTo(2, 255));
  };
  const auto done = [this] {
    // Made transparent rather than hidden, as the dirty diaper now covers the same place.
    // putOnNewDiaper brings this sprite back by its opacity, so the two must match.
    wornDiaper_.setOpacity(0);
    reward(kSeat);
    CharcterAnimation();
  };
  clock_.OpenClock({.opened = soil, .continuation = done, .closed = [this] { offerDirtyDiaper(); }});
}

void PottyView::offerDirtyDiaper() {
  // The worn diaper is already transparent, so the underpants appear as the dirty one is lifted
  // and go again if it returns. After a hit they stay on until the new diaper replaces them.
  drag().offer({.item = dirtyDiaper_,
                .standIn = &carriedDiaper_,
                .arrowAt = Point{106, 272},
                .pickUpSound = {},
                .onPickUp = [this] { underpants_.show(); },
                .onDrop = [this] { binDiaper(); },
                .onReturned = [this] { underpants_.hide(); }});
  bin_.run(slideIn(0.3, kBinHome), [this] { hand().slide({270, 435}, {145, 215}, 1, 90, -90); });
}

void PottyView::binDiaper() {
  // The diaper is a child of the bin: it drops from (126, 299) to (122, 198) with two turns, and
  // later leaves with the bin.
  diaperInBin_.run(
      appear(), sound("put in dust bin.mp3"), together(moveTo(0.5, {122, 198}), rotateTo(0.5, 720)), [this] {
        reward({110, 208});
        girl_.celebrate();
        bin_.run(delay(0.3), slideOut(0.3, kBinHome + EntryOffset::kLeft), [this] { offerCarryOffChair(); });
      });
}

void PottyView::offerCarryOffChair() {
  offerCarry(kArmedThirdTime, kSeat, {548, 198}, [this] { standGirlAside(); });
  hand().slide(kHintAtChair, {513, 194}, 1, 90, -90);
}

void PottyView::standGirlAside() {
  // Changed before she moves, so that her animation, restarted in settle, no longer has the seat
  // as its home.
  girl_.HopHome = startPlace();
  const auto settle = [this] {
    reward({514, 163});
    CharcterAnimation();
  };
  girl_.body().run(moveTo(0.3, startPlace()), settle, delay(0.5), [this] { offerTowel(); });
}

void PottyView::offerTowel() {
  towel_.run(slideIn(0.5, towelHome()), hopInPlace(towelHome()));
  drag().offer({.item = towel_,
                .home = towelHome(),
                .arrowAt = Point{301, 431},
                .pickUpSound = {},
                .onMove = [this](const Touch&) { wipeChair(); },
                .onReturned = [this] { towel_.run(hopInPlace(towelHome())); }});
}

void PottyView::wipeChair() {
  // Moves away from the dirt do nothing. The first touch of it hides the arrow, and the step goes
  // on only when rub reports that the dirt is gone.
  if (!probe().meets(chairDirt_)) return;
  towelSound_.play();
  arrow().hide();
  if (!kWipe.rub(chairDirt_)) return;

  drag().finish(1);
  reward(chairDirt_.position());
  girl_.celebrate();
  // The same carry as at the start, but seatGirl now finds the chair wiped.
  towel_.run(moveTo(0.2, towelHome()), delay(0.3), slideOut(0.5, towelHome() + EntryOffset::kLeft),
             delay(0.3), [this] { offerCarryToChair(); });
}

void PottyView::offerDiaperPack() {
  pack_.run(slideIn(0.5, packHome()), [this] {
    hand().tapAt(hintAtPack(), -90);
    offerTap(pack_, [this] {
      InputLock(1);
      pack_.setTag(kArmed);  // it is in use until it has been folded
      pack_.run(squeeze(0.1, 0.4, 0.5), [this] { DyperPopupCreate(); });
    });
  });
}

void PottyView::DyperPopupCreate() {
  add<DiaperPopup>(*this, [this] {
    pack_.setPicture("Dyper_Animation_4.png");
    // The popup reports when it starts to close, so this waits 0.9 + 0.5 = 1.4 seconds before
    // offering the pack. The pack's new picture is the one the last fold showed.
    run(delay(DiaperPopup::kClosingSeconds + 0.5), [this] { offerNewDiaper(); });
  });
}

void PottyView::offerNewDiaper() {
  const auto hint = [this] { hand().slide(hintAtPack(), {320, 480}, 1, 90, -90); };
  hint();
  drag().offer({.item = pack_,
                .tag = kArmedAgain,
                .home = fromBottom(310, 125),
                .arrowAt = Point{297, 481},
                .onDrop = [this] { putOnNewDiaper(); },
                .onReturned = hint});
}

void PottyView::putOnNewDiaper() {
  pack_.setPosition(OffscreenPoint);
  underpants_.hide();
  // The sprite of the first diaper is used again. Its picture changes while it is still
  // transparent, so the old one does not flash up.
  wornDiaper_.setPicture("PottyViewDiper_4.png");
  wornDiaper_.setOpacity(255);
  wornDiaper_.run(
      squeeze(0.2, 1.1),
      [this] {
        reward({308, 467});
      },
      delay(0.5), [this] { CompletionCall(); });
}

}  // namespace daycare
