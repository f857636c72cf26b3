#include "activities/care/tub_popup.h"

namespace daycare {
namespace {

constexpr int kPopupZ = 5;
// The girl is drawn between the tub and whatever has this global z.
constexpr int kOverTheGirl = 1;
constexpr int kOverTheSpray = 2;
constexpr int kGhostOpacity = 150;

constexpr Point kTub{338, 207};
constexpr Point kSeatInTub{325, 367};
constexpr Point kSoapOnTray{202, 143};
constexpr Point kShowerHome{543, 177};
// Where the water lands, measured from the finger: 150 to the left and 50 up. A finger at {478,
// 500} rinses at {328, 550}.
constexpr Point kSprayTip{-150, 50};

Point soapTrayHome() { return fromBottomRight(564, 126); }
Point toyPanelHome() { return fromBottom(320, 84); }

struct ToyPlace {
  Point home;
  float left, right;  // it drifts between these
};

constexpr std::array<ToyPlace, 4> kToyPlaces{{
    {{138, 358}, 130, 150},
    {{529, 383}, 520, 540},
    {{238, 251}, 230, 250},
    {{477, 241}, 470, 495},
}};

}  // namespace

TubPopup::TubPopup(FigureScene& scene, WashArea& face, WashArea& body, Callback onClosed)
    : Layer(layerOffset(), {.z = kPopupZ, .scale = 0}),
      scene_(scene),
      face_(face),
      body_(body),
      onClosed_(std::move(onClosed)) {
  addSprite("BathViewBg_1.png", kScreenCentre);
  addSprite("BathViewBgTub.png", kTub);
  addSprite("BathViewBgTubWater.png", kTub, {.globalZ = kOverTheGirl});
  layOutToys();

  // What waits off screen is hidden too: it would show while the popup is small.
  soapTray_ = &addSprite("TVCPenalTray.png", soapTrayHome() + EntryOffset::kRight,
                         {.globalZ = kOverTheGirl, .hidden = true});
  soap_ = &soapTray_->addSprite("BathViewTrayShop.png", kSoapOnTray, {.globalZ = kOverTheGirl});
  TubProxy = &add<DragProxy>();
  shower_ = &addSprite("BathSpaShower.png", kShowerHome + EntryOffset::kBelow,
                       {.globalZ = kOverTheSpray, .anchor = Point{0.5, 0.9}, .hidden = true});
  spray_ = &shower_->addSprite("BathSpaShowerAnim_1.png", shower_->centre(),
                               {.globalZ = kOverTheGirl, .hidden = true});
  spray_->run(forever(animate(0.2, {"BathSpaShowerAnim_2.png", "BathSpaShowerAnim_1.png"})));

  run(delay(0.3), sound("pop up Window open.mp3"));
  run(popOpen(), [this] { seatGirl(); });
}

void TubPopup::layOutToys() {
  for (int i = 0; i < kToys; ++i) {
    toys_[i] = &addSprite(numbered("BathWaterToys_%d_1.png", i + 1), kToyPlaces[i].home,
                          {.globalZ = kOverTheGirl, .opacity = 0});
  }
  toyPanel_ = &addSprite("BathviewToyPenal.png", toyPanelHome() + EntryOffset::kBelow,
                         {.globalZ = kOverTheGirl, .hidden = true});
  // x moves on by the width of the thumbnail just placed plus 10. With widths of 100 they would
  // stand at 90, 200, 310 and 420.
  float x = 90;
  for (int i = 0; i < kToys; ++i) {
    thumbnails_[i] = &toyPanel_->addSprite(numbered("BathviewToyPenalThumb_%d.png", i + 1),
                                           {x, toyPanel_->centre().y}, {.globalZ = kOverTheGirl});
    x += thumbnails_[i]->size().width + 10;
  }
}

// Has to wait until the popup has opened, because the backdrop is hidden here and the popup must
// have taken its place by then. The figure layer rises to the popup's z, and close() puts it back
// to 0.
void TubPopup::seatGirl() {
  scene_.girl().HopHome = kSeatInTub;
  scene_.girl().body().setPosition(kSeatInTub);
  scene_.backdrop().hide();
  scene_.CharcterAnimation();
  scene_.figureLayer().setZ(kPopupZ);
  soapTray_->run(appear(), slideIn(1, soapTrayHome()), [this] { offerSoap(); });
}

void TubPopup::offerSoap() {
  const auto hint = [this] { scene_.hand().slide(fromBottomRight(480, 138), {298, 546}, 1.5, 60, 60); };
  hint();
  TubProxy->setPicture("BathViewMoveShop.png");
  scene_.drag().offer(
      {.item = *soap_,
       .standIn = TubProxy,
       .onPickUp = [this] { scene_.arrow().pointAt((face_.soaped() ? body_ : face_).arrowPoint()); },
       .onMove = [this](const Touch& touch) { rubSoap(touch); },
       .onReturned = hint});
}

void TubPopup::rubSoap(const Touch& touch) {
  // The face goes first where the soap reaches both areas. Once the face is soaped or out of
  // reach, the move counts for the body, and the test below drops it if the body is done or not
  // reached.
  const bool onFace = !face_.soaped() && face_.reachedBy(touch);
  WashArea& area = onFace ? face_ : body_;
  const WashArea& other = onFace ? body_ : face_;
  if (area.soaped() || !area.reachedBy(touch)) return;

  if (scene_.probe().meets(scene_.arrow())) scene_.arrow().hide();
  soapSound_.play();
  if (!area.soap()) return;

  // Has to come before praise(), whose own sound would be silenced in the opposite order.
  audio().stopAllEffects();
  praise(area);
  // The area finished last sets the pause: after the face the tray waits 0.3 + 1 = 1.3 seconds,
  // after the body 1.2.
  if (other.soaped()) return putSoapAway(onFace ? 0.3 : 0.2);
  scene_.arrow().pointAt(other.arrowPoint());
}

void TubPopup::putSoapAway(double pause) {
  scene_.drag().finish(1.2);
  scene_.panel().ShowSettingPanel();
  scene_.girl().celebrate();
  TubProxy->run(flyBack(scene_.drag().home()), place(OffscreenPoint), [this, pause] {
    soap_->show();
    soapTray_->run(delay(pause + 1), slideOut(1, soapTrayHome() + EntryOffset::kRight), vanish(),
                   [this] { shower_->run(appear(), slideIn(1, kShowerHome), [this] { offerShower(); }); });
  });
}

void TubPopup::offerShower() {
  const auto hint = [this] { scene_.hand().slide({478, 198}, {278, 551}, 1.5, 60, 60); };
  hint();
  scene_.drag().offer({.item = *shower_,
                       .home = kShowerHome,
                       .onPickUp =
                           [this] {
                             playSound("Shower.mp3", Play::kLooping);
                             spray_->show();
                           },
                       .onMove = [this](const Touch& touch) { rinse(touch); },
                       .onLetGo = [this] { spray_->hide(); },
                       .onReturned = hint});
}

void TubPopup::rinse(const Touch& touch) {
  for (WashArea* area : {&face_, &body_}) {
    if (!area->soaped() || !area->reachedBy(touch, kSprayTip) || !area->rinse()) continue;
    praise(*area);
    // The body may drip while the face is still foamy; the tag test in ShowerDropAnimation()
    // leaves out drops that are not armed yet.
    if (area == &body_) startDripping();
  }
  if (!face_.soaped() && !body_.soaped()) putShowerAway();
}

void TubPopup::putShowerAway() {
  startDripping();
  spray_->hide();
  // Ends the looping shower sound, but also the praise that rinse() has just started, so the same
  // sound is played afresh below.
  audio().stopAllEffects();
  playSound("sound_4.mp3");
  scene_.drag().finish(1.2);
  scene_.panel().ShowSettingPanel();
  scene_.girl().celebrate();
  shower_->run(
      flyBack(kShowerHome), delay(1.3), slideOut(1, kShowerHome + EntryOffset::kBelow), vanish(),
      [this] { toyPanel_->run(delay(1), appear(), slideIn(1, toyPanelHome()), [this] { offerToys(); }); });
}

void TubPopup::startDripping() {
  schedule("ShowerDropAnimation", 0.5, 1, [this] { ShowerDropAnimation(); });
}

void TubPopup::stopDripping() { unschedule("ShowerDropAnimation"); }

void TubPopup::ShowerDropAnimation() {
  const int onFace = static_cast<int>(face_.drops().size());
  // One number is drawn across both lists. With 19 face drops and 23 body drops it runs from 0 to
  // 41, and 25 picks body drop 25 - 19 = 6.
  const int drawn = randomInt(0, onFace + static_cast<int>(body_.drops().size()) - 1);
  Sprite& drop = *(drawn < onFace ? face_.drops()[drawn] : body_.drops()[drawn - onFace]);
  // A drop that is still falling must be left alone: place() below takes its position at this
  // moment, so it would come back halfway down instead of at its own spot.
  if (drop.tag() != kArmed || drop.hasActions()) return;
  drop.run(moveBy(0.5, {0, -60}), vanish(), place(drop.position()), delay(0.6), appear());
}

void TubPopup::offerToys() {
  for (int i = 0; i < kToys; ++i) offerToy(i);
  scene_.hand().slide(fromBottom(158, 58), {178, 337}, 1, -60, -60);
}

// While a toy is in hand, its ghost shows where it will swim.
void TubPopup::offerToy(int index) {
  Sprite& toy = *toys_[index];
  scene_.drag().offer({.item = *thumbnails_[index],
                       .standIn = TubProxy,
                       .target = &toy,
                       .onPickUp =
                           [this, &toy, index] {
                             TubProxy->setPicture(numbered("BathWaterToys_%d_2.png", index + 1));
                             toy.setOpacity(kGhostOpacity);
                             toy.show();
                           },
                       .onDrop = [this, index] { floatToy(index); },
                       .onLetGo = [&toy] { toy.hide(); }});
}

void TubPopup::floatToy(int index) {
  Sprite& toy = *toys_[index];
  const ToyPlace spot = kToyPlaces[index];
  // The endless swim is a run of its own, so the sequence that starts it can go on to the count.
  // The first toy swims between x 130 and 150.
  const auto drift = [this, &toy, spot] {
    toy.run(forever(moveTo(2, {spot.left, spot.home.y}), moveTo(2, {spot.right, spot.home.y})));
    scene_.reward(spot.home);
  };
  // Counted at the drop, but tested 1.5 seconds later. If the fourth toy is dropped one second
  // after the third, the third's test already sees 4 and sends the panel away; the fourth's test
  // then finds 0 and returns.
  ++PartsDone;
  toy.setOpacity(255);
  toy.run(jumpTo(1, spot.home, 10, 2), drift, delay(0.5), [this] {
    if (PartsDone < kToys) return;
    PartsDone = 0;  // two toys may still be bouncing, and the panel leaves once
    scene_.girl().celebrate();
    toyPanel_->run(delay(1), slideOut(1, toyPanelHome() + EntryOffset::kBelow), vanish(),
                   [this] { offerWayOut(); });
  });
}

void TubPopup::offerWayOut() {
  scene_.hand().tapAt({365, 412}, -60);
  scene_.offerTap(
      scene_.girl().body(),
      [this] {
        scene_.InputLock(1);
        scene_.girl().TapPulse([this] { close(); });
      },
      kArmedAgain);
}

// The callback runs at once, while the popup is still shrinking for 0.2 seconds. The popup is only
// scaled to nothing here, and its dripping timer is not stopped.
void TubPopup::close() {
  run(sound("pop up Window close.mp3"), scaleTo(0.2, 0));
  scene_.backdrop().show();
  scene_.figureLayer().setZ(0);
  onClosed_();
}

// The tool is still in the child's hand, so the panel stays away.
void TubPopup::praise(const WashArea& area) {
  scene_.sparkle(area.burstPoint());
  playSound("sound_4.mp3");
}

}  // namespace daycare
