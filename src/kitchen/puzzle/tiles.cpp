/*
 * Shows a board as sliding pictures. The board changes at once and the pictures follow by tween,
 * so taps stay shut while a tile is on its way. The shuffle works out its moves in advance and
 * plays them back one by one; after that, a tap slides a tile and its arrival checks the order. A
 * solved board leaves the taps shut and leads through the fade-in of the missing tile to the
 * celebration. Slots are indexed by tile, not by cell, so a tile keeps its slot wherever it goes.
 */
#include "kitchen/puzzle/tiles.h"

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "frame/sound_channels.h"
#include "kitchen/puzzle/frames.h"

namespace fornelo::puzzle {
namespace {

constexpr FrameStyle tile_border{"tile_corner_1.png", "tile_edge_1.png", 20};

constexpr auto slide_sound = "slide_short";
constexpr auto win_sound = "win";
constexpr double shuffle_volume = 0.4;
constexpr double slide_volume = 1;
constexpr double win_volume = 0.6;

constexpr Millis shuffle_step_time = 75;
constexpr Millis slide_time = 200;
constexpr Millis fade_time = 500;
constexpr Millis border_stay_time = 1000;

}  // namespace

Tiles::Tiles(Parent parent, Sounds& sounds, const Picture& picture, const Box& area, Grid grid)
    : Group(parent),
      sounds_(sounds),
      area_(area),
      grid_(grid),
      tile_size_{area.width() / grid.cols, area.height() / grid.rows} {
    sounds_.preload(slide_sound);
    sounds_.preload(win_sound);
    const auto sheet = ImageSheet::grid(picture.file, picture.texture, grid.cols, grid.rows);
    for (int tile = 0; tile < grid.cells(); ++tile) {
        add_slot(sheet, tile);
    }
    // Hides the hole's picture and border together, until onPuzzleSolved() shows them.
    slots_.back().group.alpha = 0;
}

Vec2 Tiles::corner_of(int cell) const {
    return {area_.left + grid_.col_of(cell) * tile_size_.width,
            area_.top + grid_.row_of(cell) * tile_size_.height};
}

void Tiles::add_slot(const std::shared_ptr<const ImageSheet>& sheet, int tile) {
    Group& group = add<Group>(corner_of(tile));
    Image& image = group.add<Image>(
        {.size = tile_size_, .anchor = anchors::top_left, .sheet = sheet, .frame = tile + 1});
    slots_.push_back({group, image, add_frame(group, tile_border, Box::at({}, tile_size_))});
    group.on_touch([this, tile](const TouchEvent& touch) { return moveTile(tile, touch); });
}

void Tiles::slide(Board::Move move, Millis time, Callback then) {
    const Vec2 to = corner_of(move.to);
    slots_[move.tile].group.tween(
        {.time = time, .x = to.x, .y = to.y, .on_complete = std::move(then)});
}

void Tiles::shuffle() {
    Random& random = engine().random;
    random.seed(static_cast<std::uint64_t>(engine().timeline.now()));
    const auto moves = board_.shuffle(random);
    moves_to_show_.assign(moves.begin(), moves.end());
    shuffleStep();
    // The sound loops without an end of its own; shuffleStep() stops it when no moves are left.
    play_sound(slide_sound, shuffle_volume, PlayOptions::forever);
}

void Tiles::shuffleStep() {
    if (moves_to_show_.empty()) {
        stop_sound();
        taps_allowed_ = true;
        return;
    }
    // The end of one slide starts the next. At 75 ms a step, the 15 moves of a 2 by 3 grid take
    // about 1.1 seconds.
    slide(moves_to_show_.front(), shuffle_step_time, [this] { shuffleStep(); });
    moves_to_show_.pop_front();
}

bool Tiles::moveTile(int tile, const TouchEvent& touch) {
    if (touch.began()) {
        slots_[tile].group.take_focus();
    }
    // A tap acts when its touch ends on the tile that holds the focus, and not during a shuffle or
    // a slide.
    if (!touch.ended() || !slots_[tile].group.has_focus() || !taps_allowed_) {
        return true;
    }
    if (const auto move = board_.slide(tile)) {
        // Shut until checkOrder() has run, or a second tap could change the board while this tile
        // is still moving.
        taps_allowed_ = false;
        slide(*move, slide_time, [this] { checkOrder(); });
        play_sound(slide_sound, slide_volume);
    }
    return true;
}

void Tiles::checkOrder() {
    if (board_.solved()) {
        onPuzzleSolved();
    } else {
        taps_allowed_ = true;
    }
}

void Tiles::onPuzzleSolved() {
    const Slot& hole = slots_.back();
    // The group and its border appear at once, while the picture inside starts at 0 and fades in.
    // The hole was never moved, so it is already in its home cell.
    hole.group.alpha = 1;
    hole.tile.alpha = 0;
    hole.tile.tween({.time = fade_time, .alpha = 1, .on_complete = [this] { celebrate(); }});
}

void Tiles::celebrate() {
    Rect& flash = add<Rect>({.size = area_.size(), .position = area_.centre()});
    flash.tween({.time = fade_time, .alpha = 0, .on_complete = [&flash] { flash.remove(); }});
    play_sound(win_sound, win_volume);
    for (const Slot& slot : slots_) {
        // The first step changes nothing and serves as a wait of 1000 ms; then the borders fade
        // and leave the picture whole.
        slot.borderGroup.tween_steps({{.time = border_stay_time}, {.time = fade_time, .alpha = 0}});
    }
}

void Tiles::play_sound(std::string_view name, double volume, int loops) {
    stop_sound();
    sounds_.play(name, {.channel = sound_channels::puzzle, .volume = volume, .loops = loops});
}

void Tiles::stop_sound() {
    engine().audio.stop(sound_channels::puzzle);
}

}  // namespace fornelo::puzzle
