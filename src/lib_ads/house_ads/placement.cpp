#include "lib_ads/house_ads/placement.h"

namespace fornelo {

namespace {

/// A stretch of one axis.
struct Span {
    double start;
    double end;

    double length() const { return end - start; }
};

struct AxisPlacement {
    double position;
    double anchor;
};

Span across(const Box& box) {
    return {box.left, box.right};
}

Span down(const Box& box) {
    return {box.top, box.bottom};
}

std::vector<Span> divide(Span whole, const std::vector<double>& sizes) {
    std::vector<Span> parts;
    double start = whole.start;
    for (const double size : sizes) {
        const double end = size > 0 ? std::min(start + size, whole.end) : whole.end;
        parts.push_back({start, end});
        start = end;
        if (end >= whole.end) {
            break;
        }
    }
    return parts.empty() ? std::vector{whole} : parts;
}

/// The position that aligns the element's box, wherever its origin lies in that box.
double align_box(double align, bool in_free_space, Span block, Span element) {
    if (in_free_space) {
        const double free = std::max(0.0, block.length() - element.length());
        return block.start + free * align - element.start;
    }
    return block.start + block.length() * align - (element.start + element.end) / 2;
}

AxisPlacement stick(const AxisRules& axis, Span block) {
    if (axis.at_start) {
        return {block.start, axis.anchor.value_or(0)};
    }
    if (axis.at_end) {
        return {block.end, axis.anchor.value_or(1)};
    }
    return {0, axis.anchor.value_or(0.5)};
}

double pull_inside(Span element, Span view) {
    if (element.start < view.start) {
        return view.start - element.start;
    }
    return std::min(0.0, view.end - element.end);
}

Placement place_relative(const PlacementRules& rules, const ElementShape& element,
                         const Box& block) {
    if (element.is_group || rules.block_align) {
        const bool free = rules.align_in_free_space;
        return {{align_box(rules.x.align, free, across(block), across(element.bounds)),
                 align_box(rules.y.align, free, down(block), down(element.bounds))},
                element.placement.anchor};
    }
    const AxisPlacement x = stick(rules.x, across(block));
    const AxisPlacement y = stick(rules.y, down(block));
    return {{x.position, y.position}, {x.anchor, y.anchor}};
}

}  // namespace

std::vector<Box> compute_blocks(const BlockLayout& layout, Size view) {
    const Box whole = Box::around({}, view);
    std::vector<Box> blocks;
    if (layout.type == BlockLayout::Type::portrait) {
        for (const Span band : divide(down(whole), layout.sizes)) {
            blocks.push_back({whole.left, band.start, whole.right, band.end});
        }
    } else if (layout.type == BlockLayout::Type::landscape) {
        for (const Span strip : divide(across(whole), layout.sizes)) {
            blocks.push_back({strip.start, whole.top, strip.end, whole.bottom});
        }
    }
    return blocks;
}

Placement place(const PlacementRules& rules, const ElementShape& element,
                const std::vector<Box>& blocks, Size view) {
    Placement placed = element.placement;
    if (rules.mode == PlacementRules::Mode::fixed) {
        placed = {{rules.x.position, rules.y.position},
                  {rules.x.anchor.value_or(0.5), rules.y.anchor.value_or(0.5)}};
    } else if (rules.mode == PlacementRules::Mode::relative) {
        const bool has_block = rules.block >= 1 && rules.block <= std::ssize(blocks);
        const Box block = has_block ? blocks[rules.block - 1] : Box::around({}, view);
        placed = place_relative(rules, element, block);
    }
    placed.position = placed.position + Vec2{rules.x.offset, rules.y.offset};
    return placed;
}

Vec2 pull_inside(const Box& bounds, Size view) {
    const Box whole = Box::around({}, view);
    return {pull_inside(across(bounds), across(whole)), pull_inside(down(bounds), down(whole))};
}

}  // namespace fornelo
