/*
 * Builds a border from corner and edge pictures, turned a further 90 degrees for each side and
 * centred half a thickness inside the box.
 */
#include "kitchen/puzzle/frames.h"

#include "engine/display/image.h"

namespace fornelo::puzzle {

Group& add_frame(Group& parent, const FrameStyle& style, const Box& box) {
    Group& frame = parent.add<Group>();
    const double thickness = style.thickness;
    const Box inside = box.grown(-thickness);
    const Quad corners = corners_of(box.grown(-thickness / 2));

    // Clockwise from the top: each corner, and the edge that follows it.
    for (int side = 0; side < 4; ++side) {
        const Vec2 middle = (corners[side] + corners[(side + 1) % 4]) / 2;
        // With a thickness of 40, a box of 300 by 460 leaves 220 for the top edge and 380 for the
        // right one.
        const double length = side % 2 == 0 ? inside.width() : inside.height();
        frame.add<Image>(style.corner, Size{thickness, thickness}, corners[side]).rotation =
            90 * side;
        frame.add<Image>(style.edge, Size{length, thickness}, middle).rotation = 90 * side;
    }
    return frame;
}

}  // namespace fornelo::puzzle
