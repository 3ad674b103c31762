/*
 * Divides the usable width into a fixed number of columns, and turns a tile's index into its
 * centre by row and column.
 */
#include "crosspromo/more_games/grid.h"

#include <algorithm>

#include "crosspromo/effects.h"

namespace fornelo {
namespace {

constexpr std::size_t portrait_columns = 4;
constexpr std::size_t landscape_columns = 6;
constexpr Vec2 gap{15, 10};
constexpr double side_margin = 10;
constexpr double title_height = 60;

}  // namespace

Grid::Grid(const Layout& layout)
    : columns_(orientation_of(layout) == Orientation::portrait ? portrait_columns
                                                               : landscape_columns) {
    const double width = layout.visible.width();
    const double usable = std::min(width, layout.get_safe_width());
    // In portrait with 320 units usable, a cell is (320 - 20) / 4 - 15 = 60 wide, so tiles scale
    // by 60 / 96 = 0.625.
    const double cell_width = (usable - 2 * side_margin) / double(columns_) - gap.x;
    const double fit = cell_width / tile_size.width;
    icon_scale_ = std::min(fit, 1.0);
    // The step uses the uncapped fit, so on wide screens the cells spread while the tiles keep
    // their size.
    step_ = Vec2{tile_size.width, tile_size.height} * fit + gap;
    first_cell_ = step_ / 2 + Vec2{side_margin + (width - usable) / 2, title_height};
}

Vec2 Grid::cell(std::size_t index) const {
    const std::size_t row = index / columns_;
    const std::size_t column = index % columns_;
    return first_cell_ + Vec2{step_.x * double(column), step_.y * double(row)};
}

}  // namespace fornelo
