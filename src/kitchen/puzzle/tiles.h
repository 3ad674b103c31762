#pragma once

#include <deque>
#include <vector>

#include "engine/display/image.h"
#include "frame/sounds.h"
#include "kitchen/puzzle/board.h"
#include "kitchen/puzzle/puzzle.h"

namespace fornelo::puzzle {

/// One round: the picture cut into tiles that slide, and the celebration when they are all home.
/// Removing it ends the round at any point, with its sound.
class Tiles : public Group {
public:
    /// The tiles fill `area`. They take no taps before they have been shuffled.
    Tiles(Parent parent, Sounds& sounds, const Picture& picture, const Box& area, Grid grid);

    void shuffle();

private:
    struct Slot {
        Group& group;
        Image& tile;
        Group& borderGroup;
    };

    void on_destroy() override { stop_sound(); }
    Vec2 corner_of(int cell) const;
    void add_slot(const std::shared_ptr<const ImageSheet>& sheet, int tile);
    void slide(Board::Move move, Millis time, Callback then);
    void shuffleStep();
    bool moveTile(int tile, const TouchEvent& touch);
    void checkOrder();
    void onPuzzleSolved();
    void celebrate();
    void play_sound(std::string_view name, double volume, int loops = 0);
    void stop_sound();

    Sounds& sounds_;
    Box area_;
    Grid grid_;
    Size tile_size_;
    Board board_{grid_};
    std::vector<Slot> slots_;  ///< By tile; the last is the hole, which is never moved.
    std::deque<Board::Move> moves_to_show_;
    bool taps_allowed_ = false;
};

}  // namespace fornelo::puzzle
