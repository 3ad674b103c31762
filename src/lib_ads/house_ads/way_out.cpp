#include "lib_ads/house_ads/way_out.h"

#include <algorithm>

#include "lib_ads/house_ads/drawn_area.h"

namespace fornelo {

namespace {

bool is_opaque_in(const Image& close, const Group& view) {
    if (close.tint.a < 1) {
        return false;
    }
    for (const DisplayObject* object = &close; object; object = object->parent()) {
        if (!object->visible || object->alpha < 1) {
            return false;
        }
        if (object == &view) {
            return true;
        }
    }
    return false;
}

bool is_inside(const Box& box, const Box& room) {
    return box.left >= room.left && box.top >= room.top && box.right <= room.right &&
           box.bottom <= room.bottom;
}

bool is_on_top(const Image& close, const Group& view, const Box& box) {
    const std::vector<DisplayObject*> leaves = drawn_leaves(view);
    const auto above = std::ranges::find(leaves, &close);
    return above != leaves.end() &&
           std::none_of(std::next(above), leaves.end(), [&box](const DisplayObject* leaf) {
               return !leaf->content_bounds().overlap(box).empty();
           });
}

}  // namespace

bool is_usable_close(const Image& close, const Group& view, const Box& room) {
    const Box box = close.content_bounds();
    return box.width() >= least_close_size.width && box.height() >= least_close_size.height &&
           is_inside(box, room) && is_opaque_in(close, view) && is_on_top(close, view, box);
}

}  // namespace fornelo
