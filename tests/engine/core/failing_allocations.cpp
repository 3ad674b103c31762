#include "failing_allocations.h"

#include <cstdlib>
#include <new>

namespace fornelo {
namespace {

thread_local int allocations_before_failure = -1;
thread_local bool allocation_failed = false;

}  // namespace

void fail_allocation(int after) {
    allocations_before_failure = after;
    allocation_failed = false;
}

bool allow_allocations() {
    allocations_before_failure = -1;
    return allocation_failed;
}

}  // namespace fornelo

// These replace the program's own, so each allocation passes the countdown above. Aligned
// allocations keep theirs.
void* operator new(std::size_t size) {
    using namespace fornelo;
    if (allocations_before_failure == 0) {
        allocations_before_failure = -1;
        allocation_failed = true;
        throw std::bad_alloc();
    }
    if (allocations_before_failure > 0) {
        --allocations_before_failure;
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
