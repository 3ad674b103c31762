#pragma once

#include <deque>
#include <map>

#include "support/test_engine.h"

namespace fornelo {

/// The tiles that show, in reading order.
inline std::vector<Seen> puzzle_tiles(const TestEngine& app) {
    std::vector<Seen> tiles = app.objects();
    std::erase_if(tiles, [](const Seen& one) {
        return !one.name.ends_with(".jpg") || !one.frame || one.alpha <= 0;
    });
    std::ranges::sort(tiles, {}, [](const Seen& tile) {
        return std::pair(std::lround(tile.centre().y), tile.centre().x);
    });
    return tiles;
}

/// The frames to tap, in the shortest way from this 2 x 3 board to the picture. 6 is the hole.
inline std::vector<int> puzzle_solution(const std::vector<int>& start) {
    std::map<std::vector<int>, std::vector<int>> ways{{start, {}}};
    for (std::deque queue{start}; !queue.empty(); queue.pop_front()) {
        const std::vector<int> board = queue.front();
        const int hole = static_cast<int>(std::ranges::find(board, 6) - board.begin());
        for (const int cell : {hole - 2, hole + 2, hole ^ 1}) {
            if (cell < 0 || cell >= 6) {
                continue;
            }
            std::vector<int> next = board;
            std::swap(next[cell], next[hole]);
            if (ways.try_emplace(next, ways[board]).second) {
                ways[next].push_back(board[cell]);
                queue.push_back(next);
            }
        }
    }
    return ways.at({1, 2, 3, 4, 5, 6});
}

/// Solves a shuffled 2 x 3 puzzle by taps, and returns as the last slide ends.
inline void solve_puzzle(TestEngine& app) {
    const Box window = app.find("window_main_1.png").box;
    std::vector<int> board(6, 6);
    for (const Seen& tile : puzzle_tiles(app)) {
        const int row = static_cast<int>((tile.centre().y - window.top) / window.height() * 3);
        board.at(row * 2 + (tile.centre().x > window.centre().x ? 1 : 0)) = *tile.frame;
    }
    for (const int frame : puzzle_solution(board)) {
        const std::vector<Seen> tiles = puzzle_tiles(app);
        const auto tile = std::ranges::find(tiles, frame, &Seen::frame);
        app.tap(tiles.at(tile - tiles.begin()).centre());
        app.wait(200);
    }
}

}  // namespace fornelo
