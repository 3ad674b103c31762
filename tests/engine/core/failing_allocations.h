#pragma once

namespace fornelo {

/// Makes an allocation on this thread fail with std::bad_alloc: the one that comes after so
/// many others, 0 for the next. Only one fails; later ones succeed again.
void fail_allocation(int after);

/// Lets every allocation on this thread succeed again. Whether the one set to fail did fail.
bool allow_allocations();

}  // namespace fornelo
