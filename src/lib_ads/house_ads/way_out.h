#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace fornelo {

/// Content units: a close button smaller than this is too small for a child's finger.
inline constexpr Size least_close_size{36, 36};

/// Whether a child can reach this close button of the view and it could be seen: it lies wholly
/// inside `room` (content units), is at least `least_close_size`, shows at full opacity, and
/// nothing of the view that is drawn or takes touches lies over it.
bool is_usable_close(const Image& close, const Group& view, const Box& room);

enum class Sight { unknown, seen, unseen };

/// Whether a child sees the close button, by the pixels of its picture against what the view
/// draws behind its middle over a black backdrop: enough of it must be opaque and of a colour
/// plainly other than that. Unknown while `coming` says of its picture or of one behind it that
/// its pixels are still to come.
Sight sight_of(const Image& close, const Group& view,
               const std::function<bool(const Image&)>& coming);

}  // namespace fornelo
