/*
 * Gathers the leaves of a group's tree that are drawn or can be touched, and removes those that
 * would bring the drawn area past a bound. `bound_drawn_area` goes through the finished list of
 * `drawn_leaves`, so a removal cannot upset the walk through the children.
 */
#include "lib_ads/house_ads/drawn_area.h"

namespace fornelo {

namespace {

/// Neither drawn nor touched.
bool is_absent(const DisplayObject& object) {
    return !object.visible || (object.alpha <= 0 && !object.touchable_when_transparent);
}

void collect_leaves(const Group& group, std::vector<DisplayObject*>& leaves) {
    for (DisplayObject* child : group.children()) {
        // An absent group is skipped with all that it holds.
        if (is_absent(*child)) {
            continue;
        }
        if (const auto* inner = dynamic_cast<const Group*>(child)) {
            collect_leaves(*inner, leaves);
        } else {
            leaves.push_back(child);
        }
    }
}

double area_of(const Box& box) {
    return box.empty() ? 0 : box.width() * box.height();
}

}  // namespace

std::vector<DisplayObject*> drawn_leaves(const Group& group) {
    std::vector<DisplayObject*> leaves;
    collect_leaves(group, leaves);
    return leaves;
}

std::size_t bound_drawn_area(const Group& group, const Box& box, double screens) {
    const double most = screens * area_of(box);
    double drawn = 0;
    std::size_t removed = 0;
    for (DisplayObject* leaf : drawn_leaves(group)) {
        const double area = area_of(leaf->content_bounds().overlap(box));
        // A removed leaf adds nothing to the sum, so a smaller one after it may still fit: with a
        // bound of 600, areas of 400, 300 and 150 keep the first and the third.
        if (drawn + area > most) {
            leaf->remove();
            ++removed;
        } else {
            drawn += area;
        }
    }
    return removed;
}

}  // namespace fornelo
