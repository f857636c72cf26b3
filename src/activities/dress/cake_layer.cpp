/*
 * Runs the cake as a chain of steps, each of which fills the tray, offers its tools and waits
 * until they are used. The constructor opens the layer and starts CakeStep; ToolEntryEffect then
 * sets out one step and calls that step's offer method for each ingredient. When the work is done,
 * endStep sends the tray away and moves CakeStep on. The offer methods start from placing() and
 * change only what differs, except for cream, which is rubbed on through offerCarry. The last
 * stage offers the done button instead of a tray.
 */
#include "activities/dress/cake_layer.h"

#include <algorithm>
#include <utility>

#include "kit/done_button.h"

namespace daycare {
namespace {

using birthday::Placing;

// Back to front. Sponges and creams share a level, so each lies on the one before it.
enum Level { kCake = 1, kBeforeCrown = 2, kTray = 5, kOnTop = 10 };

// Also serves as a mark: offerFruit knows the front cherry by this slot, so no other fruit may use
// it.
constexpr Point kFrontCherrySlot{303, 613};
constexpr Point kArrowLift{0, 20};
// Puts the probe 135 to the left of the carried bag's position and 135 below it.
constexpr Point kNozzle{-135, -135};
constexpr RubFill kSpread{.step = 2, .threshold = 250};

}  // namespace

CakeLayer::CakeLayer(ActivityScene& scene, Callback onDone)
    : Layer(layerOffset(), {.z = 5, .scale = 0}),
      scene_(scene),
      onDone_(std::move(onDone)),
      CakeTray(birthday::addTray(*this, kTray)),
      guide_(addSprite(birthday::piecePicture(1), OffscreenPoint, {.z = kOnTop})),
      pieceBurst_(
          scene.uiLayer().addParticles("MiniToolComplate.plist", OffscreenPoint, {.z = 30, .globalZ = 1})) {
  addSprite("BirthdayCakeViewBG_1.png", kScreenCentre);
  run(sound("pop up Window open.mp3"), scaleTo(0.3, 1), delay(0.5), [this] { CakeStep.ToolEffect(); });
}

std::vector<Callback> CakeLayer::recipe() {
  static const std::vector<Step> kSteps{
      {&CakeLayer::offerFirstSponge, 1, {{{370, 131}, {307, 414}}}},
      {&CakeLayer::offerCream, 2, {{{366, 127}, {305, 479}}}},
      {&CakeLayer::offerSponge, 3, {{{370, 130}, {307, 518}}}},
      {&CakeLayer::offerCream, 4, {{{373, 130}, {306, 562}}}},
      {&CakeLayer::offerSponge, 5, {{{367, 128}, {304, 596}}}},
      {&CakeLayer::offerCream, 6, {{{376, 130}, {305, 623}}}},
      {&CakeLayer::offerFruit,
       7,  // strawberries
       {{{268, 172}, {175, 498}},
        {{265, 112}, {203, 465}},
        {{322, 145}, {265, 446}},
        {{400, 176}, {340, 445}},
        {{404, 98}, {400, 462}},
        {{470, 151}, {439, 498}}}},
      {&CakeLayer::offerFruit,
       8,  // blueberries
       {{{265, 162}, {214, 581}},
        {{274, 100}, {252, 552}},
        {{346, 135}, {313, 545}},
        {{433, 166}, {372, 556}},
        {{443, 97}, {400, 586}}}},
      {&CakeLayer::offerFruit,
       9,  // cherries
       {{{267, 149}, {251, 636}}, {{362, 116}, kFrontCherrySlot}, {{452, 83}, {361, 626}}}},
      {&CakeLayer::offerTrimming, 11, {{{370, 105}, {306, 389}}}},  // ribbon
      {&CakeLayer::offerTrimming, 12, {{{363, 94}, {306, 495}}}},   // sugar flowers
      {&CakeLayer::offerTrimming, 13, {{{370, 98}, {303, 586}}}},   // pearls
      {&CakeLayer::offerCrown, 10, {{{364, 146}, {304, 679}}}},
  };
  std::vector<Callback> stagings;
  // Each callback keeps a reference into kSteps, which works because the table is static and
  // const. A local table would leave the references dangling.
  for (const Step& step : kSteps) stagings.emplace_back([this, &step] { ToolEntryEffect(step); });
  stagings.emplace_back([this] { offerDoneButton(); });
  return stagings;
}

void CakeLayer::ToolEntryEffect(const Step& step) {
  // Only the tools go. Pieces that were placed stay behind as parts of the cake.
  for (const Ingredient& used : onTray_) used.tool.remove();
  onTray_.clear();
  for (const auto& [home, slot] : step.ingredients) {
    onTray_.push_back({CakeTray.addSprite(birthday::toolPicture(step.picture), home),
                       addSprite(birthday::piecePicture(step.picture), OffscreenPoint, {.z = kOnTop}), home,
                       slot});
  }
  guide_.setZ(kOnTop);  // again, to stay in front of the new pieces
  // Nothing is offered until the tray is in. The hop comes after the offers, since hopNextTool
  // looks for a tool that is tagged kArmed.
  CakeTray.run(CakeTray.enter(), [this, &step] {
    for (const Ingredient& ingredient : onTray_) (this->*step.offer)(ingredient);
    hopNextTool();
  });
}

// The tools are children of the tray and leave with it, so the next ToolEntryEffect removes them
// after they have gone.
void CakeLayer::endStep() {
  CakeTray.run(birthday::leaveThen(CakeTray, [this] { CakeStep.next(); }));
}

// The common case, for a step with one piece: placing it ends the step. A step with several must
// replace onPlaced, as offerFruit does.
Placing CakeLayer::placing(const Ingredient& ingredient) {
  return {.tool = ingredient.tool,
          .piece = ingredient.piece,
          .guide = guide_,
          .guidePicture = ingredient.piece.file(),
          .slot = ingredient.CakeSlot,
          .burst = &pieceBurst_,
          .onPlaced = [this] { endStep(); }};
}

void CakeLayer::offerFirstSponge(const Ingredient& sponge) {
  Placing first = stacking(sponge);
  first.onReturned = [this] { scene_.hand().slide({175, 103}, {320, 380}, 1, 0, 0); };
  // Called by hand once, so that the hint shows at the start as well as after each failed try.
  first.onReturned();
  offerPlacing(scene_, first);
}

void CakeLayer::offerSponge(const Ingredient& sponge) { offerPlacing(scene_, stacking(sponge)); }

// Call this once for each sponge: it counts the tier when the sponge is offered, not when it
// lands. The three sponges make tiers_ 1, 2 and 3, and the cream that follows each takes its
// picture by that number.
Placing CakeLayer::stacking(const Ingredient& sponge) {
  topSponge_ = &sponge.piece;
  topSponge_->setZ(kCake);
  ++tiers_;
  Placing stacked = placing(sponge);
  // Without a burst of its own, settle falls back on the scene's sparkles.
  stacked.burst = nullptr;
  return stacked;
}

void CakeLayer::offerCream(const Ingredient& bag) {
  // The cream lies in its slot from the start, fully transparent, so that the probe has something
  // to meet and rub.
  Sprite& cream =
      addSprite(numbered("BCVCakeCream_%d.png", tiers_), bag.CakeSlot, {.z = kCake, .opacity = 0});
  birthday::offerCarry(scene_, {.tool = bag.tool,
                                .piece = bag.piece,
                                .tip = kNozzle,
                                .arrowAt = bag.CakeSlot + kArrowLift,
                                .onMove = [this, bag, &cream] { spread(bag, cream); }});
}

// Runs on every move of the bag. Touching the top sponge is enough to hide the arrow and play the
// sound, but rub is reached only when the probe meets the cream too. The recipe must put a sponge
// before any cream, or topSponge_ would be null.
void CakeLayer::spread(const Ingredient& bag, Sprite& cream) {
  if (!scene_.probe().meets(*topSponge_)) return;
  scene_.arrow().hide();
  creamSound_.play();
  if (!scene_.probe().meets(cream) || !kSpread.rub(cream)) return;

  scene_.drag().finish(1);
  // Has to come before the reward, or it would cut off the chime as well.
  audio().stopAllEffects();
  scene_.reward(cream.position(), birthday::kChime);
  // The bag does not stay on the cake. It flies home and is parked off screen, and its tool is
  // back on the tray before the tray leaves.
  bag.piece.run(
      flyBack(scene_.drag().home()), place(OffscreenPoint), [bag] { ToolTray::putBack(bag.tool, bag.home); },
      delay(0.3), [this] { endStep(); });
}

void CakeLayer::offerFruit(const Ingredient& fruit) {
  if (fruit.CakeSlot == kFrontCherrySlot) frontCherry_ = &fruit.piece;
  Placing one = placing(fruit);
  one.onPickUp = [this] { calmTools(); };
  one.onReturned = [this] { hopNextTool(); };
  // All the fruit is on offer at once, so the step ends only when no armed tool is left. With
  // three cherries, the first two placed make another tool hop and the third calls endStep.
  one.onPlaced = [this] {
    if (!hopNextTool()) endStep();
  };
  offerPlacing(scene_, one);
}

// Stopping a hop can leave a tool in mid-air, so each is also set back on its home.
void CakeLayer::calmTools() {
  for (const Ingredient& ingredient : onTray_) {
    ingredient.tool.stopActions();
    ingredient.tool.setPosition(ingredient.home);
  }
}

// Answers whether any tool is left.
bool CakeLayer::hopNextTool() {
  // Searches in the order of the recipe, so one tool hops at a time, the earliest that is still
  // armed.
  const auto next = std::ranges::find(onTray_, kArmed, [](const Ingredient& it) { return it.tool.tag(); });
  if (next == onTray_.end()) return false;
  next->tool.run(hopInPlace(next->home));
  return true;
}

void CakeLayer::offerTrimming(const Ingredient& trimming) {
  Placing pointedAt = placing(trimming);
  // For the ribbon, {306, 389} puts the arrow at {306, 409}.
  pointedAt.arrowAt = trimming.CakeSlot + kArrowLift;
  offerPlacing(scene_, pointedAt);
}

void CakeLayer::offerCrown(const Ingredient& crown) {
  Placing amongCherries = placing(crown);
  // The crown drops from level 10 to 1 and the front cherry from 10 to 2. The cherry thus stays
  // before the crown, while the other fruit and the trimmings keep level 10. The cherries must
  // have been offered earlier, as frontCherry_ is set there.
  amongCherries.onLanded = [this, crown] {
    crown.piece.setZ(kCake);
    frontCherry_->setZ(kBeforeCrown);
  };
  offerPlacing(scene_, amongCherries);
}

void CakeLayer::offerDoneButton() {
  const DoneButton::Setup setup{
      .at = fromRight(560, 95), .onPressed = [this] { close(); }, .onDone = onDone_};
  add<DoneButton>(scene_, setup).show();
}

// Shrinks the layer to nothing after a second but does not remove it. onDone_ is left to the
// DoneButton.
void CakeLayer::close() { run(delay(1), sound("pop up Window close.mp3"), scaleTo(0.3, 0)); }

}  // namespace daycare
