#pragma once
// How this process's allocator keeps memory: set once at start-up, before any thread starts.

namespace tiram {

// A long answer (a year of operations is several megabytes of JSON) is built afresh on every
// call. By default glibc maps such a buffer on its own and unmaps it when freed, and gives the
// freed top of its heap back to the system, so the next call faults every page in again,
// which costs more than the query itself on a virtual machine. Kept in the heap, the memory
// of one answer serves the next.
void keep_large_buffers_for_reuse();

}  // namespace tiram
