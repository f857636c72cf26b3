#pragma once

namespace daycare {

// How a change spreads over its time. The elastic curves swing with a period of 0.3.
enum class Ease {
  kNone,
  kExponentialIn,
  kExponentialOut,
  kBackIn,
  kBackOut,
  kBackInOut,
  kElasticIn,
  kElasticOut,
  kElasticInOut,
};

// Maps 0 to 0 and 1 to 1.
double applyEase(Ease ease, double t);

}  // namespace daycare
