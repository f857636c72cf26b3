/*
 * Draws repeatable numbers from a 64-bit state that each call to fraction advances.
 */
#include "engine/random.h"

#include "engine/director.h"

namespace daycare {

double Random::fraction() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
  bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
  bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
  // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
  return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53;
}

int Random::between(int lowest, int highest) {
  return lowest + static_cast<int>(fraction() * (highest - lowest + 1));
}

int randomInt(int lowest, int highest) { return director().random().between(lowest, highest); }

}  // namespace daycare
