#pragma once

#include <malloc.h>

namespace daycare {

// Pictures come and go by the megabyte, and are decoded on several threads. Left to itself the C library
// would give each thread a heap of its own, and hand freed memory back to the system, from which it is slower
// to get again than a picture is to decode. Call it before any thread has started.
inline void keepOneWarmHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace daycare
