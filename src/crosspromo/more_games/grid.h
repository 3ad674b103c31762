#pragma once

#include <cstddef>

#include "frame/layout.h"

namespace fornelo {

/// Where the tiles of the more-games list lie, from the top left of what scrolls.
class Grid {
public:
    static constexpr Size tile_size{96, 130};

    explicit Grid(const Layout& layout);

    /// The centre of a tile, counted from 0 and row by row.
    Vec2 cell(std::size_t index) const;

    /// Tiles shrink to fit a narrow screen, but never grow.
    double icon_scale() const { return icon_scale_; }

private:
    std::size_t columns_;
    double icon_scale_;
    Vec2 step_;
    Vec2 first_cell_;
};

}  // namespace fornelo
