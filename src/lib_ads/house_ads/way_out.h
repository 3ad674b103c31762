#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace fornelo {

/// Content units: a close button smaller than this is too small for a child's finger.
inline constexpr Size least_close_size{36, 36};

/// Whether a child can see and reach this close button of the view: it lies wholly inside `room`
/// (content units), is at least `least_close_size`, shows at full opacity, and nothing of the view
/// that is drawn or takes touches lies over it.
bool is_usable_close(const Image& close, const Group& view, const Box& room);

}  // namespace fornelo
