/*
 * Plays a night from the first light to getting up, as a chain of drags, taps and pulls of the
 * lamp rope. Most bedding and clothes exist twice, as a tool at the edge of the screen and as a
 * hidden sprite in place, and a hit swaps one for the other. The light is switched on twice
 * through the same method, and IsFirstLightOn decides whether the bed is made or the morning
 * begins. The drags all go through offerDrag, which adds the shared lock, return sound and drawing
 * levels.
 */
#include "activities/care/sleeping.h"

#include <utility>

namespace daycare {
namespace {

constexpr Point kBed{310, 400};
constexpr Point kMattress{318, 495};
constexpr Point kHerTummy{318, 420};
constexpr Point kHerMouth{317, 567};
constexpr Point kBulb{305, 933};

constexpr Point kCarried{310, 504};
constexpr Point kInBed{312, 392};
constexpr Point kOutOfBed{312, 430};

constexpr Point kHandHome{457, 583};
constexpr Point kBlanketHome{194, 28};
constexpr Point kPillowHome{200, 150};
constexpr Point kThumbHome{128, 227};
constexpr Point kCoverHome{214, 114};
constexpr Point kTrayHome{35, 130};
constexpr Point kOnTheTray{393, 124};

constexpr Point kHintAtFloor{245, 103};
constexpr Point kHintAtBed{355, 461};
constexpr int kHintRotation = -60;

constexpr const char* kPacifier = "SleppinViewPacifier.png";
// The clock's dimmer goes between the walls and the bed: the night deepens, and she is still seen asleep.
constexpr int kBehindTheBed = -1;

Point waiting(Point home) { return home + EntryOffset::kFarLeft; }
Action bounce(const Node& node) { return jumpTo(1, node.position(), 10, 2); }

// The callback may be empty: some drags here give no onPickUp or no onReturned. The node is held
// by reference and must outlive the drag.
Callback withGlobalZ(Node& node, int globalZ, Callback then) {
  return [&node, globalZ, then] {
    node.setGlobalZ(globalZ);
    if (then) then();
  };
}

}  // namespace

// The room starts in the dark: the veils are in place and the lamp's light is hidden. What belongs
// in front of her, such as the cover and the second bed front, is added after her.
SleepingVIew::SleepingVIew()
    : FigureScene({.backdrop = "SleppingViewBg.png"}),
      bedGlow_(figureLayer().addSprite("BedroomGlow.png", {312, 650}, {.scale = 4})),
      bed_(figureLayer().addSprite("SleppingBadBack.png", kBed)),
      bedBlanket_(bed_.addSprite("SleppingViewBedBlancte.png", {330, 435}, {.hidden = true})),
      bedPillow_(bed_.addSprite("SleppingViewBedPillow.png", {327, 649}, {.hidden = true})),
      bedFront_(bed_.addSprite("SleppingBadUp.png", bed_.centre())),
      radio_(figureLayer().add<BedsideRadio>(*this)),
      carryingHand_(figureLayer().addSprite("SleppingVIewBabyHabd.png", kHandHome + EntryOffset::kFarRight)),
      girl_(addGirl({.at = kCarried + EntryOffset::kFarRight,
                     .hair = Hair::kCommon,
                     .repertoire = Repertoire::calm(),
                     .glancePauses = AtGate::kNever,
                     .glanceResumes = AtGate::kNever,
                     .eyesFollow = false})),
      bedCover_(figureLayer().addSprite("SleppingViewBadChader.png", {312, 360}, {.hidden = true})),
      bedFrontOverGirl_(figureLayer().addSprite("SleppingBadUp.png", kBed, {.hidden = true})),
      lamp_(figureLayer().addSprite("SleppingVIewLamp.png", {320, 975})),
      lampLight_(lamp_.addSprite("SleppingVIewLight.png", lamp_.centre(), {.z = -1, .hidden = true})),
      rope_(figureLayer().add<LampRope>(*this)),
      darkness_(figureLayer().addSprite("BlackBgTT.png", kScreenCentre, {.z = 1})),
      nightLights_(figureLayer().addSprite("BedroomNightLights.png", {320, 876}, {.z = 1})),
      nightDress_(girl_.wear(kUnderForearms, "BabyNigthDress.png", {190, 134}, {.hidden = true})),
      dayBottom_(girl_.wear(kUnderForearms, "BathViewBottamDress_1.png", {190, 82})),
      dayTop_(girl_.wear(kOverForearms, "BathViewTopDress_1.png", {192, 190})),
      mouthPacifier_(girl_.face().addSprite(kPacifier, {185, 34}, {.hidden = true})),
      blanketTool_(uiLayer().addSprite("SleppingViewBedBlancte.png", waiting(kBlanketHome))),
      pillowTool_(uiLayer().addSprite("SleppingViewBedPillow.png", waiting(kPillowHome))),
      dressThumb_(uiLayer().addSprite("SleppingViewDressthumb.png", waiting(kThumbHome), {.globalZ = 2})),
      coverTool_(uiLayer().addSprite("SleppingViewBadChader.png", waiting(kCoverHome), {.globalZ = 2})),
      tray_(uiLayer().addSprite("BCVPenalTray.png", waiting(kTrayHome), {.z = 11, .globalZ = 2})),
      trayPacifier_(tray_.addSprite(kPacifier, kOnTheTray, {.globalZ = 2})),
      snores_(uiLayer().addParticles("SleepParticle.plist", {326, 578}, {.z = 1})) {
  // Puts the walls on the level that OpenClock gives its dimmer, so that the bed and the girl stay
  // in front of both.
  backdrop().setGlobalZ(kBehindTheBed);
  girl_.HopHome = kInBed;
  lockNode().run(delay(0.5), [this] { offerLightOn(); });
}

void SleepingVIew::offerLightOn() {
  const auto light = [this] {
    fadeDarknessTo(0.2, 0);
    lampLight_.show();
  };
  const auto praise = [this] {
    reward(kBulb);
    // At the first light she is still waiting beyond the right edge, so only the second one makes
    // her celebrate.
    if (!IsFirstLightOn) girl_.celebrate();
  };
  const auto next = [this] {
    // Reads the flag and clears it in one step. The rope runs settled before next, so praise has
    // still seen the old value.
    if (std::exchange(IsFirstLightOn, false)) return offerBlanket();
    lockNode().run(delay(0.5), [this] { radio_.offerSwitchOff([this] { offerPacifierOut(); }); });
  };
  rope_.offerPull({.tag = kArmed, .clicked = light, .settled = praise, .next = next});
}

void SleepingVIew::offerBlanket() {
  blanketTool_.run(slideIn(0.3, kBlanketHome), [this] {
    offerBedding(blanketTool_, bedBlanket_, hintSlide(kHintAtFloor, kHintAtBed), kMattress,
                 [this] { offerPillow(); });
  });
}

void SleepingVIew::offerPillow() {
  pillowTool_.run(slideIn(0.3, kPillowHome), [this] {
    offerBedding(pillowTool_, bedPillow_, hintSlide({240, 160}, {341, 640}), {314, 693},
                 [this] { carryGirlIn(); });
  });
}

void SleepingVIew::offerBedding(Sprite& tool, Sprite& onBed, Callback hint, Point arrowAt, Callback next) {
  const auto spread = [this, &tool, &onBed, arrowAt, next] {
    // The tool is moved away rather than hidden, and the sprite on the bed appears in its stead.
    // Both references are kept until the drop, so they must be to sprites that last as long as the
    // scene.
    tool.setPosition(OffscreenPoint);
    onBed.run(appear(), bounce(onBed), rewardAt(arrowAt), delay(0.5), next);
  };
  offerDrag({.item = tool, .arrowAt = arrowAt, .onDrop = spread, .onReturned = std::move(hint)}, tool,
            kLowLift);
}

void SleepingVIew::carryGirlIn() {
  // Hand and girl both take 0.3 seconds, so that she seems to be carried in.
  carryingHand_.run(moveTo(0.3, kHandHome));
  girl_.body().run(slideIn(0.3, kCarried), [this] {
    CharcterAnimation();
    girl_.startBabbling();
    hand().tapAt({345, 522}, kHintRotation);
    offerTap(girl_.body(), [this] { layGirlDown(); });
  });
}

void SleepingVIew::layGirlDown() {
  playSound("ItemTap.mp3");
  carryingHand_.setPicture("SleppingVIewBabyHabd_1.png");
  carryingHand_.run(moveTo(0.7, kHandHome + EntryOffset::kFarRight));
  girl_.body().run(cheerAt(kMattress), moveTo(0.3, kInBed));
  // The bed's own front is drawn behind her. Its copy, added after her, takes over now, so that
  // she lies inside the bed.
  bedFrontOverGirl_.show();
  bedFront_.hide();
  dressThumb_.run(slideIn(0.3, kThumbHome), [this] { offerNightDress(); });
}

void SleepingVIew::offerNightDress() {
  // Only the dress travels; its hanger stays behind.
  const auto takeDown = [this] {
    dressThumb_.setPicture("SleppingViewDressthumb_1.png");
    dressThumb_.show();
  };
  // offerDrag calls this once at the start and again after each miss, when the picture with the
  // dress on the hanger must come back.
  const auto present = [this, hint = hintSlide({164, 161}, kHintAtBed)] {
    dressThumb_.setPicture("SleppingViewDressthumb.png");
    hint();
  };
  offerDrag({.item = dressThumb_,
             .proxyPicture = "BabyNigthDress.png",
             .home = kThumbHome,
             .arrowAt = kHerTummy,
             .onPickUp = takeDown,
             .onDrop = [this] { putOnNightDress(); },
             .onReturned = present},
            proxy(), kLowLift);
}

void SleepingVIew::putOnNightDress() {
  // The day clothes go before the night dress appears, since the top is worn at a higher level and
  // would cover it.
  dayBottom_.hide();
  dayTop_.hide();
  nightDress_.run(appear(), squeeze(0.2, 1.1), cheerAt(kHerTummy), delay(0.5), [this] {
    dressThumb_.run(slideOut(0.3, kThumbHome + EntryOffset::kLeft), [this] {
      coverTool_.run(slideIn(0.3, {207, 117}), [this] { offerCover(); });
    });
  });
}

void SleepingVIew::offerCover() {
  const auto tuckIn = [this] {
    coverTool_.setPosition(OffscreenPoint);
    bedCover_.run(appear(), bounce(bedCover_), cheerAt(kHerTummy), delay(0.5),
                  [this] { tray_.run(slideIn(0.3, kTrayHome), [this] { offerPacifier(); }); });
  };
  offerDrag({.item = coverTool_,
             .arrowAt = kHerTummy,
             .onDrop = tuckIn,
             .onReturned = hintSlide(kHintAtFloor, kHintAtBed)},
            coverTool_, kCoverLift);
}

void SleepingVIew::offerPacifier() {
  const auto soothe = [this] {
    mouthPacifier_.run(appear(), squeeze(0.2, 1.1), cheerAt(kHerMouth), delay(0.5), [this] {
      tray_.run(slideOut(0.3, waiting(kTrayHome)),
                [this] { radio_.offerSwitchOn([this] { offerLightOff(); }); });
    });
  };
  trayPacifier_.run(hopInPlace(kOnTheTray));
  // Without onReturned this drag has no hand to show the way; the hopping pacifier and the arrow
  // do that.
  offerDrag({.item = trayPacifier_, .proxyPicture = kPacifier, .arrowAt = kHerMouth, .onDrop = soothe},
            proxy(), kPacifierLift);
}

void SleepingVIew::offerLightOff() {
  rope_.offerPull({.tag = kArmedAgain,
                   .clicked = [this] { lampLight_.hide(); },
                   .settled = cheerAt(kBulb),
                   .next = sequence([this] { fallAsleep(); }, delay(2), [this] { OpenClock(); })});
}

void SleepingVIew::fallAsleep() {
  snores_.restart();
  fadeDarknessTo(1, 255);
  // First, because stopping her in a sleepy nod opens her eyes.
  StopAnimation();
  // Stopped before they are shown, so that no running action opens her eyes again; BlinkLoop takes
  // over when she wakes.
  girl_.parts().eyelids->stopActions();
  girl_.parts().eyelids->show();
}

void SleepingVIew::OpenClock() {
  const auto openEyes = [this] {
    snores_.stop();
    girl_.BlinkLoop();
  };
  const auto stir = [this] {
    reward({295, 510});
    girl_.CelebrateFlag = Celebration::kNone;
    CharcterAnimation();
  };
  // The continuation leads back to offerLightOn, where IsFirstLightOn is now false, so the next
  // pull goes on to the radio and not to the blanket.
  clock_.OpenClock({.degrees = 360,
                    .dimmerGlobalZ = kBehindTheBed,
                    .continuation = sequence(openEyes, delay(0.5), [this] { offerLightOn(); }),
                    .closed = stir});
}

void SleepingVIew::offerPacifierOut() {
  const auto layAside = [this] {
    // The pacifier on the tray is the one she was given earlier; it appears again as the one from
    // her mouth is laid down.
    trayPacifier_.run(appear(), jumpTo(0.5, kOnTheTray, 20, 2), rewardAt({117, 146}), delay(0.5),
                      [this] { tray_.run(slideOut(0.3, waiting(kTrayHome)), [this] { offerCoverOff(); }); });
  };
  tray_.run(slideIn(0.3, kTrayHome), [this, layAside] {
    offerDrag({.item = mouthPacifier_,
               .proxyPicture = kPacifier,
               .arrowAt = Point{123, 180},
               .onDrop = layAside,
               .onReturned = hintSlide({389, 535}, {161, 137})},
              proxy(), kPacifierLift);
  });
}

void SleepingVIew::offerCoverOff() {
  const auto layAside = [this] {
    // The cover glides home from where the finger let go, so it is first set to the probe's place.
    coverTool_.setPosition(probe().position());
    coverTool_.run(moveTo(0.2, kCoverHome), jumpTo(1, kCoverHome, 10, 2), rewardAt({173, 140}), delay(0.5),
                   sound("Panel Entry.mp3"), moveTo(0.3, waiting(kCoverHome)),
                   [this] { offerWayOutOfBed(); });
  };
  offerDrag({.item = bedCover_,
             .standIn = &coverTool_,
             .home = bedCover_.position(),
             .arrowAt = Point{160, 190},
             .leastWay = 50,
             .onDrop = layAside,
             .onReturned = hintSlide(kHintAtBed, kHintAtFloor)},
            coverTool_, kCoverLift);
}

void SleepingVIew::offerWayOutOfBed() {
  const auto lift = [this] {
    // 38 units above kInBed, and set before the cheer, so that her hop does not take her back into
    // the bed.
    girl_.HopHome = kOutOfBed;
    girl_.body().run(sound("ItemTap.mp3"), moveTo(0.3, kOutOfBed), cheerAt(kMattress), delay(0.3),
                     [this] { CompletionCall(); });
  };
  hand().tapAt({355, 426}, kHintRotation);
  // Her body already took a tap in carryGirlIn, so this one has its own tag.
  offerTap(girl_.body(), lift, kArmedAgain);
}

void SleepingVIew::fadeDarknessTo(double seconds, int opacity) {
  // The three fade as one; a veil left out would stay behind when the light changes.
  for (Sprite* veil : {&bedGlow_, &darkness_, &nightLights_}) veil->run(fadeTo(seconds, opacity));
}

// Every drag of this room has the same locks and sounds, and is first shown as it is after a miss.
void SleepingVIew::offerDrag(Drag item, Node& carried, Lift lift) {
  item.dropLock = 0.6;
  item.toolReturn = ToolReturn::whoosh();
  // Called before it is wrapped below, so the first hint leaves the drawing level alone. The
  // wrappers copy the old callbacks, so they must be built after the item is complete. onDrop is
  // not wrapped: after a hit, nothing here lowers the carried node again.
  if (item.onReturned) item.onReturned();
  item.onPickUp = withGlobalZ(carried, lift.held, item.onPickUp);
  item.onReturned = withGlobalZ(carried, lift.returned, item.onReturned);
  drag().offer(std::move(item));
}

Callback SleepingVIew::hintSlide(Point from, Point to) {
  return [this, from, to] { hand().slide(from, to, 1, kHintRotation, kHintRotation); };
}

Action SleepingVIew::rewardAt(Point at) {
  // Wrapped so that the reward comes when its turn in the sequence is reached; a direct call would
  // give it while the sequence is being put together.
  return [this, at] { reward(at); };
}

Action SleepingVIew::cheerAt(Point at) {
  return sequence(rewardAt(at), [this] { girl_.celebrate(); });
}

}  // namespace daycare
