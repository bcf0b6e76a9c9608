/*
 * Replaces the program's global `operator new` to count allocations per thread, or counts through
 * the sanitizers' hook when they are on.
 */
#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int t_allocations = 0;

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers bring their own allocator, and call this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++t_allocations; }

#else

void* operator new(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would be mistaken for running out of memory.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#endif

namespace engine {

int CountAllocations(const std::function<void()>& work) {
    // Taking a difference, not resetting the counter, lets counts nest.
    const int before = t_allocations;
    work();
    return t_allocations - before;
}

}  // namespace engine
