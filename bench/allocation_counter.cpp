#include "allocation_counter.h"

#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// Bullet bypasses operator new, so the count is taken in malloc itself. Sanitizers bring their own, and count nothing.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" void* __libc_malloc(std::size_t size);  // NOLINT(bugprone-reserved-identifier)

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
#endif

std::size_t Bench::AllocationCounter::Total() {
    return allocations;
}
