/*
 * Plays the sliding puzzle through taps on a test table and judges it by what is shown, heard and
 * left behind. Each test makes a table, opens the game on it and moves the clock by hand to the
 * state it needs. Taps themselves take no time, so the order of taps and waits decides whether a
 * touch falls in the shuffle, in a slide or after the win.
 */
#include "kitchen/puzzle/puzzle.h"

#include "../mini_game_table.h"
#include "support/puzzle_player.h"

namespace fornelo::puzzle {
namespace {

// 15 moves of 75 ms, the shuffle length of the 2 by 3 grid, with 450 before and 50 after: 1625 ms
// in all. A test that waits less, such as 1000, is still in mid-shuffle.
constexpr Millis until_shuffled = 450 + 15 * 75 + 50;

struct PuzzleTable : MiniGameTable {
    using MiniGameTable::MiniGameTable;

    void open() {
        // A null result means that the game did not start; `game` is then left as it was.
        if (MiniGame* started =
                startGame(*table, frame, takeSnapshot(*table, frame), count_exit())) {
            game = *started;
        }
    }

    /// Taps every tile, without time passing.
    void tap_every_tile() {
        // The list is taken once, before the first tap, so every tap aims at where its tile lay at
        // the start.
        for (const Seen& tile : puzzle_tiles(*this)) {
            down(tile.centre());
            up(tile.centre());
        }
    }
};

TEST(Puzzle, SolvingItByTapsCompletesThePictureOfTheVisibleScreen) {
    PuzzleTable app({.screen = {1080, 2520}});
    const Vec2 probe{150, 260};
    // Has to be read before the game opens and covers the table; it is compared with the finished
    // picture below.
    const Pixel on_table = app.pixel(app.screenshot(), probe);
    app.open();
    EXPECT_EQ(app.temporary_files().size(), 1);
    app.wait(until_shuffled);
    solve_puzzle(app);

    app.wait(550);
    EXPECT_EQ(app.heard("win"), 1);
    app.wait(1500);
    // All six places of the 2 by 3 grid are filled: the piece missing at the hole has joined the
    // five that slid.
    EXPECT_EQ(puzzle_tiles(app).size(), 6);
    EXPECT_FALSE(app.shows("tile_edge_1.png"));

    const Box window = app.find("window_main_1.png").box;
    const double scale = window.height() / app.frame.layout.visible.height();
    // The scale comes from the heights, so equal widths prove that the picture is not stretched.
    EXPECT_NEAR(window.width(), app.frame.layout.visible.width() * scale, 0.1);
    // The probe's offset from the middle of the screen, shrunk by the window's scale, finds the
    // same spot within the picture.
    const Pixel in_window =
        app.pixel(app.screenshot(), window.centre() + (probe - Screen::centre) * scale);
    EXPECT_NEAR(in_window.g, on_table.g, 25);
    EXPECT_NEAR(in_window.b, on_table.b, 25);

    app.journal.entries.clear();
    app.tap_every_tile();
    EXPECT_EQ(app.heard("slide_short"), 0);
    app.tap("menu_close_11.png");
    app.expect_left_without_a_trace();
}

TEST(Puzzle, OneTileSlidesAtATimeAndNoneDuringTheShuffle) {
    PuzzleTable app;
    app.open();
    app.wait(1000);
    app.tap_every_tile();
    EXPECT_EQ(app.heard("slide_short"), 1) << "the shuffle's own";
    EXPECT_TRUE(app.engine.audio.is_active(16));

    app.wait(until_shuffled - 1000);
    EXPECT_FALSE(app.engine.audio.is_active(16));
    app.tap_every_tile();
    // One more than before, though every tile was tapped: the first slide to start shuts out the
    // other taps.
    EXPECT_EQ(app.heard("slide_short"), 2);
}

TEST(Puzzle, ATileSlidesOnlyForATouchThatBeganOnItAndWasNotEndedByAnAlert) {
    PuzzleTable app;
    app.open();
    app.wait(until_shuffled);
    // The shuffle has made this sound already, so the count must begin anew.
    app.journal.entries.clear();
    for (const Seen& tile : puzzle_tiles(app)) {
        // Two touches per tile: one begins elsewhere and ends on it, the other begins on it but an
        // alert comes up before it ends. Trying every tile makes sure that those beside the hole
        // are among them.
        app.down({5, 5});
        app.up(tile.centre());
        app.down(tile.centre());
        app.engine.alerts.show(app, {.title = "Hello"});
        app.up(tile.centre());
        app.engine.alerts.answer(1);
    }
    EXPECT_EQ(app.heard("slide_short"), 0);
}

TEST(Puzzle, ALevelButtonStartsAfreshEvenInMidShuffle) {
    PuzzleTable app;
    app.open();
    app.wait(1000);
    app.tap("minigame_button_21.png");
    EXPECT_FALSE(app.engine.audio.is_active(16));
    // 3 by 4 places less the hole; the next level has 4 by 5 less one, which is 19.
    EXPECT_EQ(puzzle_tiles(app).size(), 11);
    EXPECT_TRUE(app.shows("minigame_button_11.png") && app.shows("minigame_button_24.png"));

    app.tap("minigame_button_31.png");
    app.wait(450 + 50 * 75 + 50);
    EXPECT_EQ(puzzle_tiles(app).size(), 19);
    // The first and third shuffles. The second was replaced before any time passed, so it never
    // came to its sound.
    EXPECT_EQ(app.heard("slide_short"), 2);
    EXPECT_FALSE(app.engine.audio.is_active(16));
}

TEST(Puzzle, CanBeLeftInEveryState) {
    const std::pair<const char*, std::function<void(PuzzleTable&)>> states[] = {
        {"entrance", [](auto& app) { app.wait(100); }},
        {"shuffle", [](auto& app) { app.wait(1000); }},
        {"slide",
         [](auto& app) {
             app.wait(until_shuffled);
             app.tap_every_tile();
         }},
        {"solved",
         [](auto& app) {
             app.wait(until_shuffled);
             solve_puzzle(app);
             app.wait(600);
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        PuzzleTable app;
        app.open();
        reach(app);
        app.game->onBackButtonPressed();
        app.expect_left_without_a_trace();
    }
}

TEST(Puzzle, DoesNotStartWhenItsPictureCannotBeWritten) {
    PuzzleTable app;
    // Must be set before the game opens, since opening is what writes the picture.
    app.engine.files.may_write = [](std::string_view) { return false; };
    app.open();
    EXPECT_EQ(app.exits, 1);
    app.expect_left_without_a_trace();
}

}  // namespace
}  // namespace fornelo::puzzle
