#pragma once

#include <cstdint>

namespace daycare {

// The same seed gives the same numbers with any standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  int between(int lowest, int highest);  // both included
  double fraction();                     // from 0 up to, but not including, 1
  double around(double middle, double variance) { return middle + variance * (2 * fraction() - 1); }

 private:
  std::uint64_t state_;
};

// A draw from the running game's one source; both ends included.
int randomInt(int lowest, int highest);

}  // namespace daycare
