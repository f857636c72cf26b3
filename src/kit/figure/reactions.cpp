// Each reaction runs on one part, its carrier, so that stopping that part ends the chain.
#include <utility>

#include "engine/audio.h"
#include "engine/random.h"
#include "kit/figure/baby_figure.h"

namespace daycare {
namespace {

// A step in the carrier's sequence that sets another part going.
Action on(Sprite* part, const Action& action) {
  // The step only starts the other part and takes no time itself, so that part moves alongside the
  // carrier's next timed step. The action is copied into the closure and outlives the call.
  return [part, action] { part->run(action); };
}

}  // namespace

using enum Reaction;

std::vector<Reaction> Repertoire::standard() {
  return {kHop, kCrySway, kArmSwing, kLegKick, kArmPump, kHeadTiltLeft, kHeadTiltRight, kSleepyNod};
}

std::vector<Reaction> Repertoire::tearless() {
  return {kHop, kArmSwing, kLegKick, kArmPump, kHeadTiltLeft, kHeadTiltRight, kSleepyNod};
}

std::vector<Reaction> Repertoire::calm() {
  return {kArmSwing, kLegKick, kArmPump, kHeadTiltLeft, kHeadTiltRight, kSleepyNod};
}

std::vector<Reaction> Repertoire::dancing() {
  // The smiling sway is listed three times among nine entries, so it comes up in one draw out of
  // three.
  return {kHop,          kSmileSway,     kArmSwing,  kLegKick,  kArmPump,
          kHeadTiltLeft, kHeadTiltRight, kSmileSway, kSmileSway};
}

void BabyFigure::CharcterAnimation() {
  // The repertoire must not be empty. The lines below override the draw in rising order: crying
  // beats the draw, and a celebration beats crying.
  Reaction reaction = repertoire_[randomInt(0, static_cast<int>(repertoire_.size()) - 1)];
  if (crying) reaction = kCrySway;
  if (CelebrateFlag == Celebration::kHop) reaction = kHop;
  if (CelebrateFlag == Celebration::kSmileSway) reaction = kSmileSway;

  if (reaction == kHop || reaction == kSmileSway) cheer();
  if (reaction == kCrySway) MouthAnimation(Mouth::kCry);
  switch (reaction) {
    case kHop: hop(); break;
    case kCrySway:
    case kSmileSway: sway(); break;
    case kArmSwing: swingArms(); break;
    case kLegKick: kickLegs(); break;
    case kArmPump: pumpArms(); break;
    case kHeadTiltLeft: tiltHead(-5); break;
    case kHeadTiltRight: tiltHead(5); break;
    case kSleepyNod: nodOff(); break;
  }
}

Action BabyFigure::restThenReact() {
  return sequence(delay(5), [this] { CharcterAnimation(); });
}

void BabyFigure::cheer() {
  MouthAnimation(Mouth::kSmile);
  // Reads and clears the flag in one step, so a celebration is spent on one reaction. A hop that
  // was merely drawn smiles too, but without the sound.
  if (std::exchange(CelebrateFlag, Celebration::kNone) != Celebration::kNone)
    playSound("GirlBabySound_5.mp3");
}

// These three set a pair of parts going, the right one as the mirror image of the left.
Action BabyFigure::turnForearms(double seconds, double left) const {
  return sequence(on(parts_.leftForearm, rotateTo(seconds, left)),
                  on(parts_.rightForearm, rotateTo(seconds, -left)));
}

Action BabyFigure::turnLegs(double seconds, double left) const {
  return sequence(on(parts_.leftLeg, rotateTo(seconds, left)), on(parts_.rightLeg, rotateTo(seconds, -left)));
}

Action BabyFigure::turnEyebrows(double seconds, double left) const {
  return sequence(on(parts_.leftEyebrow, rotateTo(seconds, left)),
                  on(parts_.rightEyebrow, rotateTo(seconds, -left)));
}

void BabyFigure::hop() {
  // Taken before the first jump, so both jumps aim at the same height, 20 above the start. Unless
  // she hops in place she lands at HopHome, even if she started elsewhere.
  const Point here = body().position();
  body().run(repeat(2, turnForearms(0.3, 15), moveTo(0.3, here + Point{0, 20}),  //
                    turnForearms(0.3, 0), moveTo(0.3, hopsInPlace ? here : HopHome)),
             restThenReact());
}

void BabyFigure::sway() {
  const auto lean = [this](double degrees) {
    // Each lean rises 10 and sinks 20, a net 10 down. After the four leans she is 40 too low,
    // which the move to HopHome in straighten makes good.
    return together(on(parts_.face, rotateTo(0.3, degrees)), turnForearms(0.3, -15), rotateTo(0.3, degrees),
                    sequence(moveBy(0.15, {0, 10}), moveBy(0.15, {0, -20})));
  };
  // A callback, so HopHome is read when the leaning is over. Its moves run beside the 0.3 s turn
  // that follows it in the sequence, and finish with it before the rest.
  const auto straighten = [this] {
    body().run(on(parts_.face, rotateTo(0.3, 0)), turnForearms(0.3, 0), moveTo(0.3, HopHome));
  };
  body().run(repeat(2, lean(-5), lean(5)), straighten, rotateTo(0.3, 0), restThenReact());
}

void BabyFigure::swingArms() {
  const auto swing = [this](double degrees) {
    // The left forearm is the carrier, so its own turn comes last and gives the step its 0.5 s.
    // Six swings and the return to 0 make 3.5 s before the rest.
    return sequence(turnLegs(0.5, degrees), on(parts_.rightForearm, rotateTo(0.5, -degrees)),
                    rotateTo(0.5, degrees));
  };
  parts_.leftForearm->run(repeat(3, swing(-15), swing(15)), swing(0), restThenReact());
}

void BabyFigure::kickLegs() {
  const auto kick = [this](double degrees, double eyebrowsUp) {
    // The eyebrows move by an amount, not to a place, so each kick(-10, 10) needs its kick(0, -10)
    // to bring them back. In the first the legs turn to -10 and 10, the brows to -5 and 5.
    const Action raise = moveBy(0.3, {0, eyebrowsUp});
    return sequence(on(parts_.rightLeg, rotateTo(0.3, -degrees)), on(parts_.leftEyebrow, raise),
                    on(parts_.rightEyebrow, raise), turnEyebrows(0.3, degrees / 2), rotateTo(0.3, degrees));
  };
  parts_.leftLeg->run(repeat(2, kick(-10, 10), kick(0, -10)), restThenReact());
}

void BabyFigure::pumpArms() {
  // The body moves by an amount here as well: 10 up and 10 down cancel out in each round.
  const auto pump = [this](double degrees, double up) {
    return sequence(on(parts_.body, moveBy(0.3, {0, up})), on(parts_.rightForearm, rotateTo(0.3, -degrees)),
                    turnLegs(0.3, degrees), rotateTo(0.3, degrees));
  };
  parts_.leftForearm->run(repeat(2, pump(-15, 10), pump(0, -10)), restThenReact());
}

void BabyFigure::tiltHead(double degrees) {
  // For 5 the head turns to 5, the left brow to 10 and the right one to -10. They hold for 1 s and
  // then return to 0.
  face().run(turnEyebrows(0.5, 2 * degrees), rotateTo(0.5, degrees), delay(1),  //
             turnEyebrows(0.5, 0), rotateTo(0.5, 0), restThenReact());
}

void BabyFigure::nodOff() {
  nodding_ = true;
  Sprite& eyelids = *parts_.eyelids;
  // The blink loop has to stop first, or it would go on hiding the lids while they fade in.
  eyelids.stopActions();
  eyelids.setOpacity(0);
  eyelids.run(appear(), fadeTo(0.5, 250));
  face().run(
      turnForearms(2, -5), on(parts_.body, rotateTo(2, 5)), rotateTo(2, 10),  //
      [this] { openEyes(); }, turnForearms(0.2, 0), on(parts_.body, rotateTo(0.2, 0)), rotateTo(0.2, 0),
      restThenReact());
}

void BabyFigure::openEyes() {
  nodding_ = false;
  // BlinkLoop() stops a fade still under way, so the opacity is set after it. Without that, a nod
  // cut short would leave her blinking with half-transparent lids.
  BlinkLoop();
  parts_.eyelids->setOpacity(250);
}

}  // namespace daycare
