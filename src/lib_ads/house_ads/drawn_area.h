#pragma once

#include <vector>

#include "engine/display/group.h"

namespace fornelo {

/// What the group draws or lets take touches, the first at the bottom.
std::vector<DisplayObject*> drawn_leaves(const Group& group);

/// Removes each leaf of the group that would bring the area that it draws inside `box` (content
/// units) past `screens` times that box, in drawing order. Returns how many it removed.
std::size_t bound_drawn_area(const Group& group, const Box& box, double screens);

}  // namespace fornelo
