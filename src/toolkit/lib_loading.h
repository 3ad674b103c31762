#pragma once

#include "toolkit/lib_object.h"

namespace fornelo {

/// Dots that go round while something loads, until the object is destroyed.
ManagedObject& new_loading_dots(Group& parent, const Frame& frame);

}  // namespace fornelo
