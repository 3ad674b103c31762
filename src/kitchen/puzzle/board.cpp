/*
 * Holds the sliding puzzle as a permutation, where slots_[cell] is the tile standing in that cell.
 * The player's moves and the shuffle both go through slide(), which swaps a tile with the hole if
 * the two are neighbours, so a shuffled board can be solved.
 */
#include "kitchen/puzzle/board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fornelo::puzzle {
namespace {

constexpr double shuffle_steps_a_cell = 2.5;

}  // namespace

Board::Board(Grid grid) : grid_(grid), slots_(grid.cells()) {
    std::iota(slots_.begin(), slots_.end(), 0);
}

int Board::cell_of(int tile) const {
    return static_cast<int>(std::ranges::find(slots_, tile) - slots_.begin());
}

bool Board::solved() const {
    return std::ranges::is_sorted(slots_);
}

std::vector<int> Board::movable_tiles() const {
    const int hole = hole_cell();
    std::vector<int> tiles;
    for (int cell = 0; cell < grid_.cells(); ++cell) {
        const int across = std::abs(grid_.col_of(cell) - grid_.col_of(hole));
        const int down = std::abs(grid_.row_of(cell) - grid_.row_of(hole));
        // A sum of 1 means a shared edge; a diagonal neighbour gives 2 and the hole itself 0.
        if (across + down == 1) {
            tiles.push_back(tile_in(cell));
        }
    }
    return tiles;
}

std::optional<Board::Move> Board::slide(int tile) {
    if (std::ranges::count(movable_tiles(), tile) == 0) {
        return std::nullopt;
    }
    // The target is read before the swap, which moves the hole.
    const Move move{.tile = tile, .to = hole_cell()};
    std::swap(slots_[cell_of(tile)], slots_[move.to]);
    return move;
}

std::vector<Board::Move> Board::shuffle(Random& random) {
    const double total = std::ceil(grid_.cells() * shuffle_steps_a_cell);
    std::vector<Move> moves;
    // For 2 by 3 cells the total is 15; extra moves follow while the board happens to be solved.
    while (moves.size() < total || solved()) {
        std::vector<int> tiles = movable_tiles();
        if (!moves.empty()) {
            std::erase(tiles, moves.back().tile);
        }
        moves.push_back(*slide(random.pick(tiles)));
    }
    return moves;
}

}  // namespace fornelo::puzzle
