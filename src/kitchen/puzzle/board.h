#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace fornelo::puzzle {

struct Grid {
    int cols;
    int rows;

    int cells() const { return cols * rows; }
    int col_of(int cell) const { return cell % cols; }
    int row_of(int cell) const { return cell / cols; }
};

/// Which tile stands where. Cells are counted from 0, row by row; a tile has the number of its
/// home cell, and the last tile is the hole.
class Board {
public:
    struct Move {
        int tile;
        int to;  ///< The cell.
    };

    /// Every tile is at home.
    explicit Board(Grid grid);

    int tile_in(int cell) const { return slots_[cell]; }
    int cell_of(int tile) const;
    bool solved() const;

    /// Moves the tile into the hole, if that lies next to it.
    std::optional<Move> slide(int tile);

    /// Walks the hole about at random, never straight back, and never leaves the board solved.
    /// Since it makes only moves that the player could make, they can be undone.
    std::vector<Move> shuffle(Random& random);

private:
    int hole_cell() const { return cell_of(grid_.cells() - 1); }
    std::vector<int> movable_tiles() const;

    Grid grid_;
    std::vector<int> slots_;
};

}  // namespace fornelo::puzzle
