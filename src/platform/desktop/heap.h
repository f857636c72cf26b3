#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

namespace daycare {

// Pictures come and go by the megabyte, and are decoded on several threads. Left to itself the C library
// would give each thread a heap of its own, and hand freed memory back to the system at every free, from
// which it is slower to get again than a picture is to decode. Call it before any thread has started; what
// is freed is then kept until handBackFreedMemory.
inline void keepOneWarmHeap() {
#ifdef __GLIBC__
  constexpr int kRoom = 128 << 20;  // costs nothing until it is used
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TOP_PAD, kRoom);
  mallopt(M_TRIM_THRESHOLD, 2 * kRoom);
  mallopt(M_MXFAST, 0);  // or freed crumbs would keep the gaps between pictures from joining
#endif
}

// Hands the heap's free pages back to the system, wherever they lie in it. It takes about as long as a bare
// frame, and whatever is later made in those pages costs a fresh page each: call it seldom, once a lot has
// been freed and nothing is being made.
inline void handBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// A figure of the kernel's about this process's memory, such as "VmHWM", in megabytes.
inline double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field + ":";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace daycare
