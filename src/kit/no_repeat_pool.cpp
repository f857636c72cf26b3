/*
 * Picks evenly among the numbers not yet marked, so the count must be at least 1.
 */
#include "kit/no_repeat_pool.h"

#include <vector>

#include "engine/random.h"

namespace daycare {

int NoRepeatPool::draw() {
  if (allUsed()) clear();
  std::vector<int> unused;
  for (int number = 1; number <= count_; ++number) {
    if (!used(number)) unused.push_back(number);
  }
  // Drawing alone marks nothing: until markUsed, the same number can come again.
  return unused[randomInt(0, static_cast<int>(unused.size()) - 1)];
}

int NoRepeatPool::drawAndUse() {
  const int number = draw();
  markUsed(number);
  return number;
}

}  // namespace daycare
