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

namespace {

/// Null for the allocation that is set to fail.
void* counted_allocation(std::size_t size) noexcept {
    using namespace fornelo;
    if (allocations_before_failure == 0) {
        allocations_before_failure = -1;
        allocation_failed = true;
        return nullptr;
    }
    if (allocations_before_failure > 0) {
        --allocations_before_failure;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* counted_allocation_or_throw(std::size_t size) {
    void* memory = counted_allocation(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

// These replace all of the program's own that are not aligned, so that each allocation passes the
// countdown above, and each memory goes back the way it came.
void* operator new(std::size_t size) {
    return counted_allocation_or_throw(size);
}

void* operator new[](std::size_t size) {
    return counted_allocation_or_throw(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted_allocation(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted_allocation(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
