#pragma once

#include "engine/display/group.h"

namespace fornelo::puzzle {

/// The pictures of a frame of any size. Both are squares, drawn as the top-left corner and the
/// top edge.
struct FrameStyle {
    const char* corner;
    const char* edge;
    double thickness;
};

/// Lines the inside of the box with four corners and four edges.
Group& add_frame(Group& parent, const FrameStyle& style, const Box& box);

}  // namespace fornelo::puzzle
