/*
 * Slides a bin in, offers the litter and shows each landed piece tumbling into the bin. The real
 * piece leaves the screen at once, and a hidden copy, a child of the bin, plays the toss in its
 * place. swallow() counts the piece when the toss ends; then the arrows come back, or closeBin()
 * sends the bin away and reports.
 */
#include "activities/outdoor/litter_chore.h"

namespace daycare {
namespace {

Point binHome() { return fromBottomRight(520, 150); }
Point binWings() { return binHome() + EntryOffset::kFarRight; }

// In the bin's own space. The slots fill in this order, whichever piece comes.
constexpr Point kOverBin{163, 264};
constexpr Point kTopOfToss{163, 364};
constexpr Point kSlots[]{{214, 147}, {199, 144}, {157, 142}, {196, 170}, {131, 177},
                         {153, 166}, {193, 130}, {164, 151}, {200, 156}};

}  // namespace

LitterChore::LitterChore(ActivityScene& scene, const Room& room, const RoomArrows& arrows, Callback onDone)
    : CarryingChore(scene, room.litter, arrows, std::move(onDone)),
      bin_(scene.uiLayer().addSprite("DystbeenBack.png", binWings())),
      fullStars_(scene.uiLayer().addParticles("successStarsParticles.plist", binHome(), {.z = 10})) {
  // One copy per piece in the order of things_, so the same index finds both.
  for (const Sprite* piece : things_) {
    copiesInBin_.push_back(&bin_.addSprite(piece->file(), kOverBin, {.scale = 0.8, .hidden = true}));
  }
  puff_ = &bin_.addParticles("anniu_gen.plist");
  bin_.addSprite("DystbeenUp.png", bin_.centre());
}

void LitterChore::start() {
  bin_.run(slideIn(0.5, binHome()), [this] { offerThings(); });
}

void LitterChore::showWhereItBelongs(int /*index*/) {
  arrows_.destination().showAt(fromBottomRight(527, 251), HoppingArrow::kAtPickUp);
}

void LitterChore::land(int index) {
  things_[index]->setPosition(OffscreenPoint);
  // Read at landing, though DoneCount rises only in swallow(). The drop has just switched touches
  // off for 1 s and the two moves take 0.6 s, so the next piece finds the raised count: 0 gives
  // {214, 147}, 1 gives {199, 144}.
  const Point slot = kSlots[DoneCount];
  copiesInBin_[index]->run(
      appear(), together(moveTo(0.3, kTopOfToss), rotateTo(0.3, 720)),
      together(moveTo(0.3, slot), rotateTo(0.3, -720)), [this, slot] { swallow(slot); }, delay(0.3),
      [this] { allDone() ? closeBin() : markThings(); });
}

void LitterChore::swallow(Point slot) {
  playSound("put in dust bin.mp3");
  bin_.run(wobble(0.1, 1, 0.05));
  puff_->restartAt(slot);
  ++DoneCount;
  scene_.panel().ShowSettingPanel();
}

void LitterChore::closeBin() {
  scene_.setToucheOff(2, ActivityScene::Deaf::kEverything);
  fullStars_.restart();
  playSound("puzzle_success.mp3");
  bin_.setPicture("DystbeenBackClose.png");
  for (Sprite* copy : copiesInBin_) copy->hide();
  // onDone_ comes after 0.7 + 0.3 + 0.5 = 1.5 s, within the 2 s without touches.
  bin_.run(delay(0.7), slideOut(0.3, binWings()), delay(0.5), onDone_);
}

}  // namespace daycare
