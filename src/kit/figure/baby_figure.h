#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/figure/figure_parts.h"

namespace daycare {

enum class Reaction {
  kHop,
  kCrySway,
  kSmileSway,
  kArmSwing,
  kLegKick,
  kArmPump,
  kHeadTiltLeft,
  kHeadTiltRight,
  kSleepyNod,
};

// What she may do unasked; one entry is drawn at random.
struct Repertoire {
  static std::vector<Reaction> standard();  // hops and cries too
  static std::vector<Reaction> tearless();  // the same without the crying
  static std::vector<Reaction> calm();      // hops only to celebrate
  static std::vector<Reaction> dancing();   // smiling sways, no nodding off
};

enum class Mouth { kNormal = 1, kSmile = 2, kCry = 3 };
enum class Celebration { kNone = 0, kHop = 1, kSmileSway = 2 };

// The girl alive: she breathes, blinks and glances from the start, and reacts and babbles once asked to.
class BabyFigure {
 public:
  BabyFigure(FigureParts parts, std::vector<Reaction> repertoire);
  BabyFigure(const BabyFigure&) = delete;
  BabyFigure& operator=(const BabyFigure&) = delete;

  const FigureParts& parts() const { return parts_; }
  Sprite& body() const { return *parts_.body; }
  Sprite& face() const { return *parts_.face; }
  Sprite& wear(BodyLevel level, const std::string& file, Point at, Look look = {}) const;
  void wearOwnDress() const;
  void wearFixedOutfit() const;

  // --- Eyes and voice.
  void EyeBallAnimationCharcter() const;
  void pauseGlance() const;
  void resumeGlance() const;
  void EyeFollow(const Touch& touch) const;
  void BlinkLoop() const;
  void BabyGirlSound() const;
  void startBabbling() const;

  // --- Expressions and reactions.
  void MouthAnimation(Mouth mouth) const;
  // One reaction, and after a rest of 5 s the next, without end. A second call starts a second chain.
  void CharcterAnimation();
  void StopAnimation();
  // Her next reaction shows her joy.
  void celebrate(Celebration how = Celebration::kHop) { CelebrateFlag = how; }
  void TapPulse(Callback then) const;

  // --- What a scene may set.
  Point HopHome;  // where hops and sways end; at first where she was built
  bool hopsInPlace = false;
  bool crying = false;     // every reaction but a celebration is a crying sway
  bool lipsInUse = false;  // MouthAnimation leaves her mouth alone
  bool quiet = false;      // no babble
  double baseScale = 1;    // she breathes about this
  Callback babble;         // her voice, if it is not the usual one
  Celebration CelebrateFlag = Celebration::kNone;

 private:
  void BreathLoop() const;
  void restEyebrows() const;
  Action restThenReact();
  void cheer();
  Action turnForearms(double seconds, double left) const;
  Action turnLegs(double seconds, double left) const;
  Action turnEyebrows(double seconds, double left) const;
  void hop();
  void sway();
  void swingArms();
  void kickLegs();
  void pumpArms();
  void tiltHead(double degrees);
  void nodOff();
  void openEyes();

  FigureParts parts_;
  std::vector<Reaction> repertoire_;
  Point leftEyebrowRest_;
  Point rightEyebrowRest_;
  bool nodding_ = false;
};

}  // namespace daycare
