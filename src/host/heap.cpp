/*
 * Limits the C library's allocator to one arena for the process.
 */
#include "host/heap.h"

#include <malloc.h>

namespace fornelo {

void use_one_heap() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace fornelo
