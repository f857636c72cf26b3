#pragma once

#include <string_view>

namespace daycare {

// Hears of everything that the game does towards the outside. This base class keeps none of it.
class Trace {
 public:
  enum class Kind { kScene, kSound, kMusic, kScreen, kEvent, kJava, kUrl, kMissing };

  virtual ~Trace() = default;
  virtual void record(Kind /*kind*/, std::string_view /*text*/) {}
};

}  // namespace daycare
