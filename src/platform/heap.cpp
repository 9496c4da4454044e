#include "platform/heap.h"

#include <malloc.h>

namespace vm {

// Memory touched for the first time is what start-up pays for most (each new
// page costs a fault, dearly so in a virtual machine), so the program reuses
// what it has touched:
// - the software GL allocates and frees its working memory in every frame; by
//   default the allocator gives the freed top of the heap back to the system
//   at once and maps large blocks afresh each time, so every frame paid again
//   for the same memory (and flushed the other threads' address
//   translations);
// - the sounds decoded on worker threads are given back once they are in
//   their OpenAL buffers, and the next buffer's memory is taken from them,
//   which needs the workers' memory in the one heap the main thread uses.
// Blocks of 32 MB and more (the password hash's work area) are still mapped
// apart and given back when freed.
void keepFreedMemoryForReuse() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

// What the heap keeps for reuse is a high-water mark: a frame that once
// needed a larger piece leaves it resident for the rest of the run. Between
// exercises, where the frame grid starts afresh anyway, the free pages go back
// to the system, so an evening of exercises stays at the size of one (the
// next frame faults back only the pages it uses).
void giveBackFreedMemory() { malloc_trim(0); }

}  // namespace vm
