#pragma once

#include "kit/no_repeat_pool.h"
#include "shell/application.h"

namespace daycare {

enum Dish : int { kPorridge = 1, kSandwich = 2 };

// What the feeding scene and the cooking scenes tell each other. It lasts while the game runs.
struct Wishes {
  NoRepeatPool Think{2};   // the dishes that have been cooked, so that she asks for the other one next
  bool EtingDone = false;  // a dish is ready, or on the table
};

inline Wishes& wishes() { return app().remembered<Wishes>(); }

}  // namespace daycare
