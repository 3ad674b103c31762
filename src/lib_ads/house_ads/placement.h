#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

/// Where a template puts its elements. The origin is the centre of the view.
namespace fornelo {

/// How a template divides the view.
struct BlockLayout {
    enum class Type { portrait, landscape, other };

    Type type = Type::portrait;

    /// Heights of bands from the top, or widths of strips from the left; 0 takes the rest.
    std::vector<double> sizes;
};

/// An item's rules for one of the two axes.
struct AxisRules {
    double position = 0;  ///< For fixed placement.
    std::optional<double> anchor;
    double align = 0.5;
    bool at_start = false;  ///< Sticks to the block's left or top edge.
    bool at_end = false;
    double offset = 0;
};

struct PlacementRules {
    enum class Mode { fixed, relative, none };

    Mode mode = Mode::fixed;
    AxisRules x;
    AxisRules y;
    int block = 0;  ///< From 1. A number that names no block means the whole view.
    bool block_align = false;
    bool align_in_free_space = false;
};

struct Placement {
    Vec2 position;
    Vec2 anchor{0.5, 0.5};

    bool operator==(const Placement&) const = default;
};

/// An element before it is placed.
struct ElementShape {
    Placement placement;
    Box bounds;  ///< Its bounding box, measured from its own origin.
    bool is_group = false;
};

std::vector<Box> compute_blocks(const BlockLayout& layout, Size view);

Placement place(const PlacementRules& rules, const ElementShape& element,
                const std::vector<Box>& blocks, Size view);

/// The move that brings a box back into the view. Of one that is too large, left and top win.
Vec2 pull_inside(const Box& bounds, Size view);

}  // namespace fornelo
