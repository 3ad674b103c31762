/*
 * Drives a board by tile numbers alone, with no screen or clock, to check which tiles may slide
 * into the hole and that a shuffle can be taken back move by move.
 */
#include "kitchen/puzzle/board.h"

#include <ranges>

#include <gmock/gmock.h>

namespace fornelo::puzzle {
namespace {

TEST(PuzzleBoard, OnlyATileBesideTheHoleSlides) {
    Board board({3, 4});
    EXPECT_FALSE(board.slide(7)) << "diagonal";
    EXPECT_FALSE(board.slide(11)) << "the hole";
    EXPECT_TRUE(board.solved());

    EXPECT_EQ(board.slide(10).value().to, 11);
    EXPECT_EQ(board.slide(9).value().to, 10);
    // The hole is now at 9, the start of the last row. Place 8 is next to it by number but ends
    // the row 6, 7, 8, so the two do not touch.
    EXPECT_FALSE(board.slide(8)) << "at the end of the row above";
    EXPECT_EQ(board.slide(6).value().to, 9);
    EXPECT_FALSE(board.solved());
}

TEST(PuzzleBoard, EveryShuffleMixesTheTilesAndCanBeUndoneByTaps) {
    const std::pair<Grid, std::size_t> cases[] = {{{2, 3}, 15}, {{3, 4}, 30}, {{4, 5}, 50}};
    Random random;
    for (const auto& [grid, steps] : cases) {
        for (int round = 0; round < 200; ++round) {
            Board board(grid);
            const auto moves = board.shuffle(random);
            ASSERT_EQ(moves.size(), steps);
            ASSERT_FALSE(board.solved());
            // The same tile twice running would only take back the step before.
            ASSERT_EQ(std::ranges::adjacent_find(moves, {}, &Board::Move::tile), moves.end());
            // Sliding the tile that moved last puts it back, so the moves must be replayed from
            // the end.
            for (const Board::Move& move : moves | std::views::reverse) {
                ASSERT_TRUE(board.slide(move.tile));
            }
            ASSERT_TRUE(board.solved());
        }
    }
}

}  // namespace
}  // namespace fornelo::puzzle
