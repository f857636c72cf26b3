/*
 * Drives a tool that the child drags over one kind of dirt until all of it is clean. One class
 * serves five tools, and a table row supplies what differs. start() brings the tool in and offers
 * it for dragging, pickUp() sets arrows by what is left, and rub() works on the dirt as the tool
 * moves. Letting go leads to putDown(); the last clean piece leads from rub() to finish(), which
 * sends the tool away and reports.
 */
#include "activities/outdoor/rubbing_chore.h"

#include <algorithm>

namespace daycare {

// `dirt` is a pointer to a member, so a constant table can name a list before there is a room.
// Grips and a tip that a row leaves out are zero offsets, as the sponge's are.
struct RubbingChore::Row {
  const char* picture;
  const char* secondFrame = nullptr;  // for a tool that moves while it is held
  Room::Sprites Room::*dirt;
  Point (*edge)(double x, double y);  // which edges of the screen `home` keeps to
  Point home;
  Point entry = EntryOffset::kFarRight;
  // From the finger to the tool when it is picked up, to the tool while it rubs, and to its tip.
  Point firstGrip;
  Point grip;
  Point tip;
  double tipScale = 1.5;
  const char* sound;
  double soundEvery;
  const char* spray;
  Point sprayAt;
  Look sprayLook{.z = -1};
};

namespace {

// In the order of RubbingChore::Tool.
constexpr RubbingChore::Row kRows[]{
    {.picture = "SpiderTool_1.png",
     .dirt = &Room::webs,
     .edge = fromRight,
     .home = {515, 635},
     .firstGrip = {0, 50},
     .grip = {50, 150},
     .tip = {50, 200},
     .tipScale = 2,
     .sound = "SpreadColor.mp3",
     .soundEvery = 1.17,
     .spray = "SpiderParticle.plist",
     .sprayAt = {129, 228},
     .sprayLook = {.z = -1, .scale = 1.5}},
    {.picture = "RoomClingSingMop.png",
     .dirt = &Room::stains,
     .edge = fromRight,
     .home = {530, 520},
     .sound = "SpreadColor.mp3",
     .soundEvery = 1.17,
     .spray = "MopWaterParticle.plist",
     .sprayAt = {72, 122}},
    {.picture = "RoomMpo_1.png",
     .secondFrame = "RoomMpo_2.png",
     .dirt = &Room::splashes,
     .edge = fromBottomLeft,
     .home = {125, 188},
     .entry = EntryOffset::kFarLeft,
     .firstGrip = {0, -100},
     .grip = {0, -100},
     .tip = {0, -200},
     .sound = "brush.mp3",
     .soundEvery = 1.17,
     .spray = "MopWaterParticle.plist",
     .sprayAt = {117, 70}},
    {.picture = "RoomFootRemover.png",
     .dirt = &Room::footprints,
     .edge = fromBottomRight,
     .home = {515, 105},
     .sound = "towel rub.mp3",
     .soundEvery = 0.8,
     .spray = "V4FloorDustPart.plist",
     .sprayAt = {85, 0},
     .sprayLook = {.z = -1, .scale = 0.3, .opacity = 100}},
    {.picture = "RoomTowelSprite.png",
     .dirt = &Room::bigStain,
     .edge = fromRight,
     .home = {500, 220},
     .sound = "towel rub.mp3",
     .soundEvery = 0.8,
     .spray = "V4FloorDustPart.plist",
     .sprayAt = {80, 75},
     .sprayLook = {.z = -1, .scale = 0.8, .opacity = 100}},
};

constexpr RubFill kRubAway{.step = -2, .threshold = 6};

Action beckon() { return pulse(0.2, 0.95); }

bool isClean(const Sprite* dirt) { return dirt->tag() == kDone; }

}  // namespace

RubbingChore::RubbingChore(ActivityScene& scene, const Room& room, const RoomArrows& arrows, Tool tool,
                           Callback onDone)
    : scene_(scene),
      room_(room),
      arrows_(arrows),
      row_(kRows[tool]),
      dirt_(room.*row_.dirt),
      onDone_(std::move(onDone)),
      tool_(scene.uiLayer().addSprite(row_.picture, wings())),
      spray_(tool_.addParticles(row_.spray, row_.sprayAt, row_.sprayLook)),
      rubSound_(row_.sound, row_.soundEvery) {}

// Worked out from the screen's edges: the mop's {125, 188} goes through fromBottomLeft, the
// towel's {500, 220} through fromRight.
Point RubbingChore::home() const { return row_.edge(row_.home.x, row_.home.y); }
Point RubbingChore::wings() const { return home() + row_.entry; }

void RubbingChore::start() {
  tool_.run(slideIn(0.3, home()), beckon());
  // The probe belongs to the scene and serves each tool in turn, so a chore sets its size on
  // starting: 2 for the webs, 1.5 for the rest.
  scene_.probe().setScale(row_.tipScale);
  // Even a tool that is caught by its edge as it slides in goes back to its place, where it can be seen.
  scene_.drag().offer({.item = tool_,
                       .home = home(),
                       .grip = row_.grip,
                       .pickUpGrip = row_.firstGrip,
                       .tip = row_.tip,
                       .toolReturn = {.lock = 0, .sound = {}, .seconds = 0.3, .ease = Ease::kNone},
                       .onPickUp = [this] { pickUp(); },
                       .onMove = [this](const Touch&) { rub(); },
                       .onLetGo = [this] { putDown(0.8); },
                       .onReturned = [this] { tool_.run(beckon()); }});
}

void RubbingChore::pickUp() {
  // The tool may be caught in the middle of beckon(), at less than full size.
  tool_.setScale(1);
  if (row_.secondFrame != nullptr) tool_.run(forever(animate(0.1, {row_.picture, row_.secondFrame})));
  markDirt();
}

void RubbingChore::markDirt() const {
  // Compares addresses, so dirt_ has to be the room's own list and not a copy of it.
  if (&dirt_ != &room_.webs) return arrows_.mark(dirt_, kIdle, HoppingArrow::kAtPickUp);

  // The webs' arrows hang below them, except the first, which stands on its head above.
  for (int i = 0; i < std::ssize(dirt_); ++i) {
    if (isClean(dirt_[i])) continue;
    // The offset is 50, so the first web, at y 948, has its arrow at 998, and the second, at 840,
    // has it at 790.
    const Point at = dirt_[i]->position() + HoppingArrow::kOverTarget * (i == 0 ? 1 : -1);
    arrows_.spot(i).showAt(at, HoppingArrow::kAtPickUp, i == 0 ? 180 : 0);
  }
}

void RubbingChore::rub() {
  // Takes the first piece in list order that is still dirty, so one move rubs one piece even where
  // two lie under the tip.
  const auto touched = std::ranges::find_if(
      dirt_, [this](const Sprite* dirt) { return !isClean(dirt) && scene_.probe().meets(*dirt); });
  if (touched == dirt_.end()) return;

  arrows_.spot(static_cast<int>(touched - dirt_.begin())).dismiss();
  if (rubSound_.play()) spray_.restart();
  if (!kRubAway.rub(**touched)) return;

  room_.praise((*touched)->position());
  // Relies on the piece carrying kDone by the time kRubAway.rub() answers true; otherwise the last
  // piece would not end the chore.
  if (std::ranges::all_of(dirt_, isClean)) finish();
}

void RubbingChore::putDown(double deafFor) {
  arrows_.dismissSpots();
  scene_.panel().ShowSettingPanel();
  scene_.probe().park();
  scene_.setToucheOff(deafFor, ActivityScene::Deaf::kEverything);
  spray_.stop();
  tool_.stopActions();
  // A tool with two frames may have stopped on the second.
  tool_.setPicture(row_.picture);
}

void RubbingChore::finish() {
  scene_.drag().finish(0);
  // Has to come before the run below, because putDown() stops the tool's actions.
  putDown(1.3);
  const auto hush = [] { audio().stopAllEffects(); };
  // The chime from praise() gets 0.3 + 0.3 = 0.6 s before hush stops all effects. onDone_ follows
  // after another 0.3 + 0.5 s, 1.4 s in all.
  tool_.run(moveTo(0.3, home()), delay(0.3), hush, slideOut(0.3, wings()), delay(0.5), onDone_);
}

}  // namespace daycare
