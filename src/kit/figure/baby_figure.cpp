// Her clothes, breath, eyes, voice and mouth. The reactions are in reactions.cpp.
#include "kit/figure/baby_figure.h"

#include "engine/random.h"
#include "shell/application.h"
#include "shell/music.h"

namespace daycare {

// Members are set in the order of the header: HopHome reads parts before it is moved from, and the
// eyebrow rests read parts_ after it is filled. The glance timer captures this, so she must stay
// at one address.
BabyFigure::BabyFigure(FigureParts parts, std::vector<Reaction> repertoire)
    : HopHome(parts.body->position()),
      babble(playBabble),
      parts_(std::move(parts)),
      repertoire_(std::move(repertoire)),
      leftEyebrowRest_(parts_.leftEyebrow->position()),
      rightEyebrowRest_(parts_.rightEyebrow->position()) {
  BreathLoop();
  BlinkLoop();
  resumeGlance();
}

Sprite& BabyFigure::wear(BodyLevel level, const std::string& file, Point at, Look look) const {
  // The level replaces any z the caller put into the look.
  look.z = level;
  return body().addSprite(file, at, look);
}

void BabyFigure::wearOwnDress() const { wear(kUnderForearms, forGirl("BabyDress_%d.png"), {190, 134}); }

// Two pictures at one point, with the forearms sandwiched between them. Unlike her own dress, they
// do not depend on the selected girl.
void BabyFigure::wearFixedOutfit() const {
  wear(kUnderForearms, "DressupMainItem_1_28.png", {194, 137});
  wear(kOverForearms, "DressupMainItem_0_28.png", {194, 137});
}

void BabyFigure::BreathLoop() const {
  // baseScale is read when the loop is built, so a later change shows only once BreathLoop() runs
  // again. At 1 she goes to 1.005 by 0.99 and back, twice, after each pause of 2 s.
  body().run(
      forever(delay(2), repeat(2, scaleTo(1, baseScale + 0.005, baseScale - 0.01), scaleTo(1, baseScale))));
}

void BabyFigure::BlinkLoop() const {
  // Without this a second call would leave two blink loops at odds over the same eyelids.
  parts_.eyelids->stopActions();
  parts_.eyelids->hide();
  parts_.eyelids->run(forever(blink(1, 2), vanish(), delay(2)));
}

void BabyFigure::EyeBallAnimationCharcter() const {
  const auto& points = parts_.GlancePoints;
  // Index 0 is the rest point, so the draw starts at 1. The glance ends at rest after 0.5 + 2 +
  // 0.5 = 3 s.
  parts_.eyeballs->run(moveTo(0.5, points[randomInt(1, 5)]), delay(2), moveTo(0.5, points[0]));
}

void BabyFigure::pauseGlance() const {
  // Both the timer and a glance already running have to end, or either would move the eyes again
  // after the reset.
  parts_.eyeballs->unschedule("EyeBallAnimationCharcter");
  parts_.eyeballs->stopActions();
  parts_.eyeballs->setPosition(parts_.GlancePoints[0]);
}

void BabyFigure::resumeGlance() const {
  pauseGlance();
  parts_.eyeballs->schedule("EyeBallAnimationCharcter", 5, 1.5, [this] { EyeBallAnimationCharcter(); });
}

void BabyFigure::EyeFollow(const Touch& touch) const {
  // Touches at or beyond the two heights leave the eyes alone. Otherwise they take 3% of the
  // finger's movement: 100 units shift them by 3.
  if (touch.location.y <= 100 || touch.location.y >= 1000) return;
  parts_.eyeballs->setPosition(parts_.eyeballs->position() + touch.delta() * 0.03);
}

void BabyFigure::BabyGirlSound() const {
  if (quiet || (CelebrateFlag != Celebration::kNone && app().state.IsQuitBool)) return;
  babble();
}

void BabyFigure::startBabbling() const {
  body().schedule("BabyGirlSound", 8, 2, [this] { BabyGirlSound(); });
}

void BabyFigure::restEyebrows() const {
  parts_.leftEyebrow->setPosition(leftEyebrowRest_);
  parts_.rightEyebrow->setPosition(rightEyebrowRest_);
}

void BabyFigure::MouthAnimation(Mouth mouth) const {
  if (lipsInUse) return;
  restEyebrows();
  switch (mouth) {
    case Mouth::kNormal:
      parts_.lips->setPicture(parts_.normalLips);
      parts_.leftEyebrow->setRotation(0);
      parts_.rightEyebrow->setRotation(0);
      return;
    case Mouth::kSmile: parts_.lips->setPicture(parts_.smilingLips); break;
    case Mouth::kCry:
      parts_.lips->setPicture(parts_.cryingLips);
      // Set from the rest positions, not the current ones, so that repeated crying does not add
      // up. The brows draw together: the left goes from x 119 to 129, the right from 244 to 234.
      parts_.leftEyebrow->arrange(leftEyebrowRest_ + Point{10, 0}, {.rotation = 5});
      parts_.rightEyebrow->arrange(rightEyebrowRest_ - Point{10, 0}, {.rotation = -5});
      break;
  }
  // The way back passes the lipsInUse check too, so a scene that takes over the lips within the
  // 1.5 s keeps its picture.
  parts_.lips->run(delay(1.5), [this] { MouthAnimation(Mouth::kNormal); });
}

void BabyFigure::StopAnimation() {
  for (Sprite* part : {parts_.body, parts_.leftForearm, parts_.leftUpperArm, parts_.face, parts_.leftLeg,
                       parts_.rightLeg, parts_.leftEyebrow, parts_.rightEyebrow}) {
    part->stopActions();
    part->setRotation(0);
  }
  restEyebrows();
  // Stopped while nodding off, she would keep her eyes shut.
  if (nodding_) openEyes();
  // The breath runs on the body, so the loop above has stopped it as well.
  BreathLoop();
}

void BabyFigure::TapPulse(Callback then) const {
  body().run(scaleTo(0.1, 1.1 * baseScale), scaleTo(0.1, baseScale), std::move(then));
}

}  // namespace daycare
