/*
 * Cooks porridge in ten steps, from the ghee to the ladling, each of which ends by queuing
 * nextStep. Most steps go through bringIn, which slides a tool in and passes its drag to
 * offerTool, where the behaviour all tools share is wrapped around the step's own callbacks. The
 * drops then run timed sequences that change the pan's layers, while stirring works on every move
 * of the spoon. Whether the flame is visible is the shared state that decides if the stove's sound
 * is started again after a silence.
 */
#include "activities/food/stove_cooking.h"

namespace daycare {
namespace {

constexpr Point kPanHome{240, 548};
constexpr Point kArrowOverPan{333, 620};
constexpr Point kSparklesInPan{328, 560};
constexpr double kPauseBeforeTools = 0.7;

constexpr Point kStirringGrip{-50, -50};
constexpr RubFill kStir{.step = -1, .threshold = 6};
constexpr int kScoops = 6;
// Six shares make 1.0002, a little more than the whole, so countScoop sets the final sizes itself.
constexpr double kScoopShare = 0.1667;

}  // namespace

// Each stirring takes the result of the one before as its base: melted ghee becomes dough, then
// sweet dough, then porridge. Reordering the steps would therefore rub a layer that is not there
// yet. The knob is offered twice, the second time under another tag.
ShupView::ShupView()
    : CookingSubScene(kPorridge, {
                                     [this] { offerGhee(); },
                                     [this] { offerKnob(kArmed, [this] { lightStove(); }); },
                                     [this] { offerFlour(); },
                                     [this] { offerSpoon(pan_.meltedGhee, pan_.flour, pan_.dough); },
                                     [this] { offerJaggery(); },
                                     [this] { offerSpoon(pan_.dough, pan_.jaggery, pan_.sweetDough); },
                                     [this] { offerWater(); },
                                     [this] { offerSpoon(pan_.sweetDough, pan_.water, pan_.porridge); },
                                     [this] { offerKnob(kArmedAgain, [this] { putOutStove(); }); },
                                     [this] { offerLadle(); },
                                 }),
      stove_(uiLayer().addSprite("ShopMakingViewStove.png", {319, 442})),
      knob_(stove_.addSprite("ShopMakingViewStoveBtn.png", {381, 91})),
      flame_(stove_.addSprite("ShopMakingViewStoveFire_1.png", stove_.centre(), {.hidden = true})),
      pan_(uiLayer().add<Pan>(kPanHome + EntryOffset::kFarLeft)),
      board_(addTool("ShopMakingPenalTool_1.png", {320, 235})),
      jar_(addTool("ShopMakingPenalTool_2.png", {430, 356}, {}, {0.9, 0.9})),
      gheeInJar_(jar_.sprite.addSprite("ShopMakingPenalTool_2_1.png", jar_.sprite.centre(),
                                       {.globalZ = 2, .hidden = true})),
      flour_(addTool("ShopMakingPenalTool_3.png", {427, 259}, "ShopMakingPenalTool_3_1.png")),
      flourStream_(
          uiLayer().addSprite("ShopMakingPenalToolAnim_1.png", {335, 715}, {.anchor = Point{0.15, 0.45}})),
      spoon_(addTool("ShopMakingPenalTool_4.png", {405, 188}, "ShopMakingPenalTool_4_1.png")),
      saucer_(addTool("ShopMakingPenalTool_5.png", {462, 192})),
      jaggery_(addTool("ShopMakingPenalTool_5_1.png", {465, 255}, {}, {0.5, 0.8})),
      jug_(addTool("ShopMakingPenalTool_6.png", {470, 225}, "ShopMakingPenalTool_6_1.png")),
      bowl_(addTool("ShopMakingPenalTool_7.png", {336, 195})),
      filling_(bowl_.sprite.addSprite("ShopMakingPenalTool_7_2.png", bowl_.sprite.centre(), {.scale = 0})),
      ladle_(addTool("ShopMakingPenalTool_9.png", {474, 658}, "ShopMakingPenalTool_9_1.png", {0.8, 0.8})) {
  bowl_.sprite.addSprite("ShopMakingPenalTool_7_1.png", bowl_.sprite.centre());
  flame_.run(forever(animate(0.1, frames("ShopMakingViewStoveFire_%d.png", 1, 2))));
  flourStream_.setScale(1, 0);
  flourStream_.run(forever(animate(0.1, frames("ShopMakingPenalToolAnim_%d.png", 1, 2))));
}

// --- What all tools have in common.

ShupView::Tool ShupView::addTool(const std::string& picture, Point home, const std::string& heldPicture,
                                 Point anchor) {
  return {uiLayer().addSprite(picture, home + EntryOffset::kFarRight, {.anchor = anchor}), home, picture,
          heldPicture.empty() ? picture : heldPicture};
}

// For what only stands beside the tool of the step.
void ShupView::Tool::comeAlong() const { sprite.run(delay(kPauseBeforeTools), slideIn(0.5, home)); }

// Undoes what picking up changed in offerTool, and has to be called by every step that puts a tool
// back itself.
void ShupView::Tool::rest() const {
  sprite.setPicture(picture);
  sprite.setGlobalZ(0);
}

// The reference to the tool lives on in the callbacks, so only the scene's own tools may be
// passed, not a temporary.
void ShupView::bringIn(const Tool& tool, Drag drag) {
  tool.sprite.run(delay(kPauseBeforeTools), slideIn(0.5, tool.home),
                  [this, &tool, drag] { offerTool(tool, drag); });
}

// The home and toolReturn in the given drag are replaced, and the arrow points at the pan unless
// the step chose another place. The step's onPickUp and onReturned are captured before they are
// overwritten, and run after the shared part.
void ShupView::offerTool(const Tool& tool, Drag drag) {
  drag.home = tool.home;
  if (!drag.arrowAt) drag.arrowAt = kArrowOverPan;
  drag.toolReturn = {.lock = 0.8, .afterSilence = [this] { keepStoveSounding(); }};
  drag.onPickUp = [this, &tool, then = drag.onPickUp] {
    tool.sprite.setPicture(tool.heldPicture);
    const bool pours = &tool == &flour_ || &tool == &jug_;  // these stay behind their streams
    if (!pours) tool.sprite.setGlobalZ(1);
    if (then) then();
  };
  drag.onReturned = [&tool, then = drag.onReturned] {
    tool.rest();
    tool.sprite.run(hopInPlace(tool.home));
    if (then) then();
  };
  tool.sprite.run(hopInPlace(tool.home));
  // The parameter hides the scene's method of the same name, hence the this.
  this->drag().offer(std::move(drag));
}

void ShupView::keepStoveSounding() const {
  if (flame_.visible()) playSound("StoveOnSound.mp3", Play::kLooping);
}

// Silencing the tool's looping sound stops the flame's too, so that one is started again if the
// stove is still lit.
void ShupView::finishAtThePan() {
  audio().stopAllEffects();
  keepStoveSounding();
  reward(kSparklesInPan);
}

// --- The steps.

void ShupView::offerGhee() {
  pan_.run(slideIn(0.5, kPanHome));
  board_.comeAlong();
  bringIn(jar_, {.item = jar_.sprite,
                 .tip = {-50, -30},
                 .dropLock = 2,
                 .onPickUp = [this] { gheeInJar_.show(); },
                 .onDrop = [this] { tipGhee(); },
                 .onReturned = [this] { gheeInJar_.hide(); }});
}

void ShupView::tipGhee() {
  // The lump in the jar vanishes at the moment the one in the pan is shown, so it seems to be a
  // single lump. The board's move is started from a callback and takes 0.5 seconds like the jar's
  // own, so both are gone when the next step begins.
  const auto putJarAway = [this] {
    pan_.gheeLump.show();
    jar_.sprite.run(
        delay(0.3), [this] { reward(kSparklesInPan); }, delay(0.3),
        together(slideOut(0.3, jar_.home), rotateTo(0.3, 0)), delay(0.3),
        [this] { board_.sprite.run(moveTo(0.5, board_.away())); }, moveTo(0.5, jar_.away()), nextStep());
  };
  jar_.sprite.run(moveTo(0.3, {441, 705}), rotateTo(0.3, -30), [this, putJarAway] {
    // This point counts from the jar, whose child the lump is, and not from the screen.
    gheeInJar_.run(moveTo(0.3, {55, 104}), vanish(), putJarAway);
  });
}

void ShupView::offerKnob(ActiveTag tag, Callback onTurned) {
  const auto turn = [onTurned] {
    playSound("GasOn.mp3");
    onTurned();
  };
  hand().showAndTapAt({475, 360});
  knob_.run(delay(0.7), [this, turn, tag] { offerTap(knob_, turn, tag); });
}

void ShupView::lightStove() {
  // The flame must be shown before this runs, because keepStoveSounding stays silent without it.
  // Melting takes 2 seconds and fits into the 2.5 that pass before the steam rises.
  const auto meltGhee = [this] {
    keepStoveSounding();
    pan_.meltedGhee.run(scaleTo(2, 1));
    pan_.gheeLump.run(together(moveBy(1.5, {0, -20}), scaleTo(1.5, 0)));
  };
  knob_.setPicture("ShopMakingViewStoveBtn_1.png");
  flame_.show();
  lockNode().run(
      delay(0.2), meltGhee, delay(2.5), [this] { pan_.steam.restart(); }, nextStep());
}

void ShupView::offerFlour() {
  bringIn(flour_, {.item = flour_.sprite, .dropLock = 4, .onDrop = [this] { pourFlour(); }});
}

// The flour in the pan grows for 3 seconds, exactly as long as the box is held tilted. The stream
// is opened and closed by its height alone, since its picture animation runs without end; stopping
// its actions would freeze it.
void ShupView::pourFlour() {
  const auto start = [this] {
    playSound("washing powder.mp3", Play::kLooping);
    flourStream_.run(scaleTo(0.2, 1));
    pan_.flour.run(scaleTo(3, 1));
  };
  const auto stop = [this] {
    flourStream_.run(scaleTo(0.2, 1, 0));
    finishAtThePan();
  };
  flour_.sprite.run(
      moveTo(0.3, {428, 774}), rotateTo(0.3, -90), start, delay(3), stop, rotateTo(0.3, 0),
      slideOut(0.3, flour_.home), [this] { flour_.rest(); }, delay(0.3), moveTo(0.5, flour_.away()),
      nextStep());
}

void ShupView::offerSpoon(Sprite& base, Sprite& added, Sprite& result) {
  const Stir what{base, added, result};
  bringIn(spoon_,
          {.item = spoon_.sprite, .tip = {-100, -100}, .onMove = [this, what](const Touch&) { stir(what); }});
}

// The base fades under the spoon, and the other two layers follow its opacity: at 200 the added
// layer is at 200 and the result at 55. When rub reports that it is done, the drag is finished
// before the spoon flies back.
void ShupView::stir(const Stir& what) {
  // The shift is added to the current position, so it relies on the drag placing the spoon anew
  // before each call; otherwise the shifts would add up.
  spoon_.sprite.setPosition(spoon_.sprite.position() + kStirringGrip);
  probe().setScale(0.5);
  if (!probe().meets(what.base)) return;
  arrow().hide();
  stirSound_.play();
  const bool smooth = kStir.rub(what.base);
  what.added.setOpacity(what.base.opacity());
  what.result.setOpacity(255 - what.base.opacity());
  if (!smooth) return;

  drag().finish(2);
  finishAtThePan();
  spoon_.sprite.run(
      flyBack(spoon_.home), [this] { spoon_.rest(); }, delay(0.3), slideOut(0.5, spoon_.away()), delay(0.3),
      nextStep());
}

void ShupView::offerJaggery() {
  saucer_.comeAlong();
  bringIn(jaggery_, {.item = jaggery_.sprite, .dropLock = 2, .onDrop = [this] { dropJaggery(); }});
}

// The dragged lump is moved off the screen and the pan's own takes over, falling from 100 units
// above the pan's middle. The saucer leaves last and so carries the next step.
void ShupView::dropJaggery() {
  jaggery_.sprite.setPosition(OffscreenPoint);
  pan_.jaggery.setPosition(Pan::kMiddle + Point{0, 100});
  pan_.jaggery.run(appear(), moveTo(0.3, Pan::kMiddle), jumpTo(0.3, Pan::kMiddle, 10, 2), [this] {
    reward(kSparklesInPan);
    saucer_.sprite.run(delay(0.3), moveTo(0.5, saucer_.away()), nextStep());
  });
}

void ShupView::offerWater() {
  bringIn(jug_, {.item = jug_.sprite, .dropLock = 4, .staysArmed = true, .onDrop = [this] { pourWater(); }});
}

// The pouring animation never ends by itself, so nothing could follow it in the jug's sequence.
// The water's 3 seconds of growth measure the time instead, and its callback puts the jug away.
void ShupView::pourWater() {
  jug_.sprite.run(moveTo(0.3, {449, 689}), [this] {
    jug_.sprite.run(forever(animate(0.2, frames("ShopMakingPenalTool_6_%d.png", 2, 3))));
    playSound("pouring.mp3", Play::kLooping);
    pan_.water.run(scaleTo(3, 1), [this] { putJugAway(); });
  });
}

void ShupView::putJugAway() {
  // Ends the endless pouring animation, which would otherwise go on changing the picture set next.
  jug_.sprite.stopActions();
  jug_.sprite.setPicture(jug_.heldPicture);
  finishAtThePan();
  const auto putDown = [this] {
    jug_.rest();
    // The jug was offered to stay armed, so it has to be withdrawn before it leaves.
    gestures().withdraw(jug_.sprite);
  };
  jug_.sprite.run(moveTo(0.5, jug_.home), putDown, delay(0.2), slideOut(0.5, jug_.away()), delay(0.3),
                  nextStep());
}

// With the flame hidden, keepStoveSounding does nothing any more, and the ladle's returns cannot
// bring the sound back.
void ShupView::putOutStove() {
  flame_.hide();
  pan_.steam.stop();
  knob_.setPicture("ShopMakingViewStoveBtn.png");
  lockNode().run(
      delay(0.2), [] { audio().stopAllEffects(); }, delay(0.3), nextStep());
}

// Picking up takes one share from the pan at once. A return works out the size from ScoopCount
// instead of adding the share back: after two scoops it is 4 x 0.1667 = 0.6668.
void ShupView::offerLadle() {
  bowl_.comeAlong();
  bringIn(ladle_, {.item = ladle_.sprite,
                   .tip = {-130, -80},
                   .arrowAt = Point{348, 251},
                   .dropLock = 2,
                   .staysArmed = true,
                   .hidesPanel = false,
                   .onPickUp = [this] { pan_.porridge.setScale(pan_.porridge.scaleX() - kScoopShare); },
                   .onDrop = [this] { emptyLadle(); },
                   .onReturned = [this] { pan_.porridge.setScale((kScoops - ScoopCount) * kScoopShare); }});
}

void ShupView::emptyLadle() {
  const auto fillBowl = [this] {
    ladle_.sprite.setPicture(ladle_.picture);
    filling_.setScale(filling_.scaleX() + kScoopShare);
  };
  // countScoop has already run, so the count includes this scoop. Up to the fifth the ladle hops,
  // still armed; after the sixth it is withdrawn and leaves.
  const auto goOn = [this] {
    if (ScoopCount < kScoops) return ladle_.sprite.run(hopInPlace(ladle_.home));
    gestures().withdraw(ladle_.sprite);
    ladle_.sprite.run(moveTo(0.5, ladle_.away()), delay(0.3), nextStep());
  };
  ladle_.sprite.run(
      moveTo(0.3, {497, 338}), together(moveTo(0.3, {442, 406}), rotateTo(0.3, -30)), fillBowl, delay(0.3),
      [this] { countScoop(); }, delay(0.3), together(slideOut(0.3, ladle_.home), rotateTo(0.3, 0)),
      delay(0.3), goOn);
}

// By adding shares alone, the pan would end at -0.0002 and the bowl at 1.0002.
void ShupView::countScoop() {
  if (++ScoopCount < kScoops) return;
  pan_.porridge.setScale(0);
  filling_.setScale(1);
  reward({340, 200});
}

}  // namespace daycare
