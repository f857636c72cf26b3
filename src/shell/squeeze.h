#pragma once

#include "engine/action.h"

namespace daycare {

// To one scale and on to another, `seconds` each way: how a thing gives way under the finger.
inline Action squeeze(double seconds, double scale, double back = 1) {
  return sequence(scaleTo(seconds, scale), scaleTo(seconds, back));
}

// The same without end: how a thing asks to be touched.
inline Action pulse(double seconds, double scale, double back = 1) {
  return forever(squeeze(seconds, scale, back));
}

}  // namespace daycare
