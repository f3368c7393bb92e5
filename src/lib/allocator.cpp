#include "lib/allocator.hpp"

#include <cstdlib>  // tells __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tiram {

void keep_large_buffers_for_reuse() {
#if defined(__GLIBC__)
  // Blocks up to 64 MiB come from the heap, and up to 128 MiB of freed heap stays with the
  // process: bounded by what the largest answers once needed.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

}  // namespace tiram
