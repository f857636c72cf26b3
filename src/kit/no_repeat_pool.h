#pragma once

#include <set>

namespace daycare {

// Draws numbers from 1 to a count, avoiding those that have been used. To outlast its scene a pool is a
// member of a struct that the application remembers: `app().remembered<Wishes>().Think`.
class NoRepeatPool {
 public:
  explicit NoRepeatPool(int count) : count_(count) {}

  // One of the unused numbers; when all are used, the pool is cleared first.
  int draw();
  int drawAndUse();

  void markUsed(int number) { used_.insert(number); }
  bool used(int number) const { return used_.contains(number); }
  bool allUsed() const { return static_cast<int>(used_.size()) >= count_; }
  void clear() { used_.clear(); }

 private:
  int count_;
  std::set<int> used_;
};

}  // namespace daycare
