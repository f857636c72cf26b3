/*
 * Treats two sets of spots on the girl with tools dragged from a tray, first cream and then
 * powder. While a tool is held, each move of the finger tests its tip against the untreated spots,
 * and a hit calls the action for that tool. The cream treats many spots in one drag, while the
 * powder is taken away after each spot and offered again. Both tools count in spotCount_, and when
 * the count reaches the number of spots the tool goes back and onTreated_ runs.
 */
#include "activities/dress/skin_care.h"

#include <array>

namespace daycare {
namespace {

// On the tray. The powder's picture is cut close around the bottle, whose middle sits a little low.
constexpr Point kJarHome{189, 114};
constexpr Point kPowderHome{178, 158};

// From the finger to where the cream and the powder come out.
constexpr Point kJarTip{-100, -50};
// Both tips lie to the left of the finger and below it: with the powder held at {400, 500}, the
// tip is at {330, 450}.
constexpr Point kPowderTip{-70, -50};

// Where the powder is held for each sore spot.
constexpr std::array<Point, 4> kShakingPoints{{{435, 592}, {305, 741}, {388, 461}, {312, 361}}};

constexpr int kToolZ = 11;

DragProxy& addTool(ActivityScene& scene, const std::string& picture) {
  DragProxy& tool = scene.uiLayer().add<DragProxy>(picture);
  tool.setZ(kToolZ);
  return tool;
}

}  // namespace

// The patches are declared before the spot sets because each spot keeps a reference to its patch.
// The unapplied look has to suit the motion that later shows the remedy: powder starts at opacity
// 0 and is faded in, cream starts at scale 0 and is grown.
SkinCare::SkinCare(ActivityScene& scene, const FigureParts& girl, Callback onTreated)
    : scene_(scene),
      onTreated_(std::move(onTreated)),
      body_(*girl.body, kOverLegs),
      face_(*girl.face),
      rightHand_(*girl.rightHand),
      leftUpperArm_(*girl.leftUpperArm),
      injurySpots_({.mark = "DressupViewPower_Ingery.png",
                    .remedy = "DressupBodyPowder.png",
                    .unapplied = {.opacity = 0},
                    .glowScale = 1},
                   {{face_, {248, 57}, {.flipX = true}},
                    {face_, {125, 200}},
                    {body_, {202, 161}, {.rotation = -30}},
                    {body_, {139, 72}, {.rotation = -30}}}),
      creamSpots_({.mark = "DressupViewCream_Sport.png",
                   .remedy = "DressupBodyCream.png",
                   .unapplied = {.scale = 0},
                   .glowScale = 0.7},
                  {{face_, {238, 197}},
                   {face_, {97, 63}},
                   {face_, {258, 36}},
                   {body_, {225, 203}},
                   {body_, {147, 144}},
                   {body_, {237, 72}},
                   {body_, {108, 56}},
                   {rightHand_, {47, 45}},
                   {leftUpperArm_, {50, 141}}}),
      tray_(scene.uiLayer().add<ToolTray>(fromBottomRight(622, 108), EntryOffset::kRight, kToolZ)),
      jarIcon_(tray_.addSprite("DressupPenalTool_1.png", kJarHome, {.z = kToolZ, .scale = 0})),
      powderIcon_(tray_.addSprite("DressupPenalTool_2.png", kPowderHome, {.z = kToolZ, .scale = 0})),
      jar_(addTool(scene, "DressupMoveTool_1.png")),
      scoop_(jar_.addSprite("DressupMoveTool_0.png", {5, 19}, {.z = -1, .anchor = Point{0.9, 0.9}})),
      powder_(addTool(scene, "DressupMoveTool_2.png")),
      shaker_(powder_.addSprite("SaltAnimation_1.png", {-14, -9}, {.globalZ = 2, .hidden = true})) {
  // The scoop has no width until a spot is creamed, and Tool1Action() brings it back to this state
  // after each one.
  scoop_.setScale(0, 1);
  shaker_.run(forever(animate(0.2, frames("SaltAnimation_%d.png", 1, 2))));
}

// The callbacks hold `spots` by reference and use it long after this returns, so it has to be one
// of the members.
void SkinCare::offer(Sprite& icon, DragProxy& tool, const SkinSpots& spots, Point tip, Treatment treat) {
  scene_.drag().offer({.item = icon,
                       .standIn = &tool,
                       .toolReturn = ToolReturn::whoosh(),
                       .onPickUp = [&spots] { spots.showGlows(); },
                       .onMove =
                           [this, &spots, tip, treat](const Touch& touch) {
                             // Spots count from 1, which leaves 0 to mean that the tip meets none.
                             if (const int index = spots.openSpotAt(touch, tip)) (this->*treat)(index);
                           },
                       .onLetGo = [&spots] { spots.hideGlows(); }});
}

void SkinCare::bringCream() {
  tray_.run(tray_.enter());
  jarIcon_.setScale(1);
  ToolTray::present(jarIcon_, kJarHome, 0.7,
                    [this] { offer(jarIcon_, jar_, creamSpots_, kJarTip, &SkinCare::Tool1Action); });
}

// The jar stays in her hand, so one stroke may cream spot after spot. At the last spot it leaves her hand
// at once: letting go while the last scoop lands is no miss.
void SkinCare::Tool1Action(int index) {
  const SkinSpots::Spot& spot = creamSpots_.spot(index);
  // The spot is marked before its animation starts. The finger may move again within those 0.2
  // seconds, and an unmarked spot would be found and counted twice.
  spot.treat();
  const bool last = ++spotCount_ == creamSpots_.count();
  if (last) scene_.drag().finish(0);
  scoop_.run(scaleTo(0.2, 1), sound("ColgatSound.mp3"), [this, &spot, last] {
    spot.remedy.run(scaleTo(0.2, 1));
    scoop_.setScale(0, 1);
    spot.reward();
    if (last) putJarAway();
  });
}

void SkinCare::putJarAway() {
  const auto land = [this] {
    jar_.park();
    ToolTray::putBack(jarIcon_, kJarHome);
  };
  jar_.run(flyBack(scene_.drag().home()), land, delay(0.3), onTreated_);
}

void SkinCare::bringPowder() {
  jarIcon_.setScale(0);
  // The cream leaves the count at nine. Without the reset, putPowderDown() would find it above the
  // four sore spots and finish after the first.
  spotCount_ = 0;
  tray_.run(tray_.leave(EntryOffset::kFarRight), tray_.enter(), [this] {
    powderIcon_.setScale(1);
    ToolTray::present(powderIcon_, kPowderHome, 0, [this] { offerPowder(); });
  });
}

void SkinCare::offerPowder() {
  offer(powderIcon_, powder_, injurySpots_, kPowderTip, &SkinCare::Tool2Action);
}

// The powder leaves her hand, shakes itself over the spot and goes back to the tray.
void SkinCare::Tool2Action(int index) {
  const SkinSpots::Spot& spot = injurySpots_.spot(index);
  spot.treat();
  // treat() has hidden the glow of this spot only; the other untreated ones still glow from the
  // pick-up.
  injurySpots_.hideGlows();
  scene_.drag().finish(4);

  const auto startShaking = [this, &spot] {
    shaker_.show();
    playSound("shake_salt.mp3", Play::kLooping);
    // The fade lasts as long as the shaking: five times 0.3 seconds out and 0.3 back make 3
    // seconds.
    spot.remedy.run(fadeTo(3, 255));
  };
  const auto stopShaking = [this, &spot] {
    shaker_.hide();
    // This ends the looping shake by stopping every effect, so reward() has to come afterwards or
    // its own sound would be cut off.
    audio().stopAllEffects();
    scene_.panel().ShowSettingPanel();
    spot.reward();
  };
  // The shaking points stand in the same order as injurySpots_, so spot 3 is powdered from {388,
  // 461}. Reordering one list means reordering the other.
  const Point over = kShakingPoints.at(index - 1);
  powder_.run(moveTo(0.3, over), startShaking,
              repeat(5, moveTo(0.3, over + Point{15, 20}), moveTo(0.3, over)), stopShaking,
              moveTo(0.5, scene_.drag().home()), [this] { putPowderDown(); });
}

// Every round with the powder ends here. After the first three spots the count is still below four
// and the bottle is offered again; the fourth puts it away.
void SkinCare::putPowderDown() {
  powder_.park();
  if (++spotCount_ < injurySpots_.count()) {
    powderIcon_.show();
    offerPowder();
    return;
  }
  ToolTray::putBack(powderIcon_, kPowderHome);
  powder_.run(delay(0.5), onTreated_);
}

void SkinCare::heal() const {
  creamSpots_.heal();
  injurySpots_.heal();
}

void SkinCare::clearAway(Callback then) { tray_.run(tray_.leave(EntryOffset::kFarRight), std::move(then)); }

}  // namespace daycare
