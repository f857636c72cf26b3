/*
 * Bends the elapsed fraction of a change into the fraction to show. Only the curves that start
 * slowly are written out: those that end slowly are the same curve mirrored, 1 - in(1 - t), and
 * the two-sided ones join a half-size copy of each at t = 0.5.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace daycare {
namespace {

constexpr double kOvershoot = 1.70158;
constexpr double kPeriod = 0.3;

double exponentialIn(double t) { return std::exp2(10 * (t - 1)); }
// Dips below 0 before it climbs: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
double backIn(double t, double overshoot = kOvershoot) { return t * t * ((overshoot + 1) * t - overshoot); }
double elasticIn(double t) { return exponentialIn(t) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod); }

// The curve in the first half of the time, its mirror image in the second.
double inAndOut(double (*in)(double), double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

double applyEase(Ease ease, double t) {
  // The ends are pinned because not every curve meets them: exponentialIn(0) is 2^-10, about
  // 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kNone: break;
    case Ease::kExponentialIn: return exponentialIn(t);
    case Ease::kExponentialOut: return 1 - exponentialIn(1 - t);
    case Ease::kBackIn: return backIn(t);
    case Ease::kBackOut: return 1 - backIn(1 - t);
    case Ease::kBackInOut: return inAndOut([](double half) { return backIn(half, kOvershoot * 1.525); }, t);
    case Ease::kElasticIn: return elasticIn(t);
    case Ease::kElasticOut: return 1 - elasticIn(1 - t);
    case Ease::kElasticInOut: return inAndOut(elasticIn, t);
  }
  return t;
}

}  // namespace daycare
