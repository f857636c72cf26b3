#pragma once

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace daycare {

// Pictures come and go by the megabyte, and are decoded on several threads. Left to itself the C library
// would give each thread a heap of its own, and hand freed memory back to the system, from which it is slower
// to get again than a picture is to decode. Call it before any thread has started.
inline void keepOneWarmHeap() {
#ifdef __GLIBC__
  constexpr int kRoom = 128 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 2 * kRoom);

  // Fresh memory comes much faster in large pages. The room costs nothing until it is used.
  mallopt(M_TOP_PAD, kRoom);
  const auto page = static_cast<std::uintptr_t>(getpagesize());
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(sbrk(0)) / page * page;
  void* volatile growth = std::malloc(1 << 20);
  std::free(growth);
  madvise(reinterpret_cast<void*>(start), kRoom, MADV_HUGEPAGE);
#endif
}

}  // namespace daycare
