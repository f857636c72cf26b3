#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/desktop/heap.h"

namespace daycare::bench {

class Stopwatch {
 public:
  // Milliseconds since it was made or last asked.
  double lap() {
    const auto before = std::exchange(since_, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(since_ - before).count();
  }

 private:
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

double millisecondsOf(const auto& work) {
  Stopwatch watch;
  work();
  return watch.lap();
}

inline double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

// The most that this process has had in memory at once.
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }
// What of it is files' pages: code, above all that of the graphics driver's compiler.
inline double fileMegabytes() { return statusMegabytes("RssFile"); }

}  // namespace daycare::bench
