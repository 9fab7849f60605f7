#include "engine/desktop/HeapPolicy.h"

#include <cstdlib>  // tells __GLIBC__
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr int kApartBytes = 256 << 10;
// Over a frame's worth of the driver's buffers, so that a frame never gives pages back only
// to take them again.
constexpr int kKeptTopBytes = 32 << 20;

}  // namespace

void keepLargeBuffersApart() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, kApartBytes);
        mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
    });
#endif
}

void returnFreeHeapPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
