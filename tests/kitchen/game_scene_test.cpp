/*
 * Plays the kitchen through TestApp with taps, drags and the back key, then checks the pictures
 * that show, the journal of sounds and the counters in Stats. The kitchen_player helpers bring the
 * game to a given step, choose and drop items, and leave again. The baking timeline is checked in
 * one place, bake_on_time, for a small pizza and a huge one. Several tests take Stats at rest
 * first and expect the same values after a visit or a mini game, which shows that nothing was left
 * behind.
 */
#include <gmock/gmock.h>

#include "kitchen/items.h"
#include "support/kitchen_player.h"
#include "support/puzzle_player.h"
#include "support/slicer_player.h"

namespace fornelo {
namespace {

using kitchen_player::choose;
using kitchen_player::drop;
using kitchen_player::enter_kitchen;
using kitchen_player::go_to_table;
using kitchen_player::leave;
using kitchen_player::next;
using testing::Contains;

/// The catalogue's records that the category lists, in order.
ItemList children_of(const std::string& category) {
    // Static because the returned list points into it, and those pointers must outlive the call.
    static const std::vector<ItemRecord> items = make_items("");
    ItemList children;
    for (const ItemRecord& item : items) {
        if (item.parent == category) {
            children.push_back(&item);
        }
    }
    return children;
}

/// The menu, once start-up has nothing more to do.
Stats stats_at_rest(TestApp& game) {
    game.wait(30'000);
    return game.stats();
}

/// Taps Next at the toppings step, and checks the oven's sounds and its end against the clock.
void bake_on_time(TestApp& game) {
    // Milliseconds from the tap on Next, each with the sound that starts then, named without its
    // extension.
    const std::pair<Millis, std::string> cues[] = {
        {0, "snd_generic"},         {200, "shovel_slide_in"},
        {2400, "oven_timer"},       {2700, "fire"},
        {2700, "shovel_slide_in"},  {3700, "shovel_slide_out"},
        {8700, "oven_end"},         {10000, "shovel_slide_out"},
        {12000, "shovel_slide_in"}, {13000, "shovel_slide_out"}};
    game.wait(5000);
    // From here on the journal holds only what is heard after the tap.
    game.journal.entries.clear();
    const Millis start = game.now();
    game.tap("button_next_11.png");
    // The back key must not disturb the baking: the whole timeline below still has to hold.
    game.back();
    // Waits only for what is left until a moment on the timeline, so overshoot in one wait does
    // not add to the next. Moments have to be asked for in rising order, or the wait would be
    // negative.
    const auto wait_until_time = [&](Millis time) { game.wait(start + time - game.now()); };
    wait_until_time(8700 - Rig::two_frames);
    const auto timer = std::ranges::find(game.journal.entries, "oven_timer.caf",
                                         [](const Json& entry) { return entry.value("file", ""); });
    // Has to stop the test here, since the entry is read on the next line for the channel that the
    // timer plays on.
    ASSERT_NE(timer, game.journal.entries.end());
    EXPECT_FALSE(game.engine.audio.is_active((*timer)["channel"].get<int>()))
        << "the clockwork runs down before the bell stops it";
    // Next must still be hidden four frames before the 15 seconds are up, and then appear within
    // two frames of them. The first margin is the wider one, so the early check stays clear of the
    // tolerated range.
    wait_until_time(15'000 - 2 * Rig::two_frames);
    EXPECT_FALSE(game.shows("button_next_11.png"));
    EXPECT_TRUE(game.wait_until([&] { return game.shows("button_next_11.png"); }));
    EXPECT_NEAR(game.now() - start, 15'000, Rig::two_frames);

    // Looks for one entry with the right file within two frames of each cue. Additional sounds do
    // not fail the test.
    for (const auto& cue : cues) {
        EXPECT_TRUE(std::ranges::any_of(game.journal.entries,
                                        [&](const Json& entry) {
                                            return entry.value("file", "") == cue.second + ".caf" &&
                                                   std::abs(entry["t"].get<Millis>() - start -
                                                            cue.first) <= Rig::two_frames;
                                        }))
            << cue.second << " at " << cue.first;
    }
}

TEST(Kitchen, AChildMakesBakesDecoratesAndEatsAPizza) {
    TestApp game;
    enter_kitchen(game);
    EXPECT_TRUE(game.shows("dough_11.png"));
    game.tap("navigator_0-3.png");
    EXPECT_FALSE(game.shows("dough_11.png"));

    next(game);
    // The second sauce has to replace the first, not lie on top of it.
    choose(game, "navigator_1.png", "sauce_3_menu.png");
    choose(game, "navigator_1.png", "sauce_1_menu.png");
    EXPECT_FALSE(game.shows("sauce_3-3.png"));
    next(game);
    choose(game, "navigator_3.png", "meat_1_menu.png");
    drop(game, 3);

    bake_on_time(game);
    // All three copies have changed to their baked picture, and neither the raw one nor an earlier
    // phase of the dough remains underneath.
    EXPECT_EQ(game.all("meat_1-2.png").size(), 3);
    EXPECT_FALSE(game.shows("meat_1-1.png") || game.shows("dough_31.png") ||
                 game.shows("dough_32.png"));
    EXPECT_TRUE(game.shows("dough_33.png") && game.shows("scene_plate-1.png"));
    EXPECT_FALSE(game.shows("scene_shovel.png") || game.shows("scene-2_bg.png"));

    game.wait(3000);
    next(game);
    constexpr Vec2 saucy_spot{110, 200};
    // Blue tells the two apart at this spot: below 100 while the pizza covers it, above 220 once
    // the bite has bared the plate.
    EXPECT_LT(game.pixel(game.screenshot(), saucy_spot).b, 100) << "the sauce lies on the dough";
    game.tap(saucy_spot);
    game.wait(1500);
    EXPECT_GT(game.pixel(game.screenshot(), saucy_spot).b, 220) << "the plate shows, unshaded";
    EXPECT_THAT(game.journal.values("sound", "file"), Contains("eat.caf"));

    game.tap("button_home_11.png");
    EXPECT_TRUE(game.shows("title_do_you_want.png"));
    game.tap("button_ok.png");
    game.wait(1000);
    EXPECT_EQ(game.scene(), "menu");
}

TEST(Kitchen, TheEndOfTheMealLaysTheWorktopAgainUnderThePlate) {
    TestApp game;
    go_to_table(game);
    game.wait(1000);
    EXPECT_FALSE(game.shows("scene-1_bg.png"));
    game.tap("button_home_11.png");
    game.tap("button_ok.png");
    // The objects are examined as soon as the worktop is back, because the menu takes over within
    // another second.
    ASSERT_TRUE(game.wait_until([&] { return game.shows("scene-1_bg.png"); }));

    std::vector<Seen> seen = game.objects();
    // Keeps the scene's own pictures in their order, which ElementsAre then compares one by one,
    // including the plate that occurs twice.
    std::erase_if(seen, [](const Seen& one) { return !one.name.starts_with("scene"); });
    // A view that reads from seen each time, so seen must not change while names is in use.
    const auto names = seen | std::views::transform(&Seen::name);
    // Behind the game, the cloth and plate that fill the gap when it shakes; then the table.
    EXPECT_THAT(std::vector(names.begin(), names.end()),
                testing::ElementsAre("scene-3_bg.png", "scene_plate-1.png", "scene-1_bg.png",
                                     "scene_plate-1.png"));
    game.wait(1000);
    EXPECT_EQ(game.scene(), "menu");
}

TEST(Kitchen, BakePhasesFadeInTurnAndOnlyTheLastHundredToppingsFade) {
    TestApp game;
    enter_kitchen(game);
    next(game, 2);
    choose(game, "navigator_3.png", "meat_1_menu.png");
    drop(game, 130);
    game.tap("button_next_11.png");

    // The fire starts 2700 ms after Next, and a phase of the dough fades in over 2600, so another
    // 1300 puts the first fade at one half. The toppings are at a quarter by then, half as far
    // along as the dough.
    game.wait(2700 + 1300);
    EXPECT_NEAR(game.find("dough_12.png").alpha, 0.5, 0.02);
    EXPECT_FALSE(game.shows("dough_13.png"));
    EXPECT_NEAR(game.find("meat_1-2.png").alpha, 0.25, 0.02);
    // Of the 130 dropped, only 100 still have their raw picture to fade from.
    EXPECT_EQ(game.all("meat_1-1.png").size(), 100);
    // One whole phase later the next dough is halfway in.
    game.wait(2600);
    EXPECT_NEAR(game.find("dough_13.png").alpha, 0.5, 0.02);
}

TEST(Kitchen, TwoThousandToppingsBakeOnTheSameTimeline) {
    TestApp game;
    enter_kitchen(game);
    next(game, 2);
    choose(game, "navigator_3.png", "meat_1_menu.png");
    drop(game, 2000);
    // The same cues and the same 15 seconds as for three toppings, so the work for 2000 must not
    // delay the clock.
    bake_on_time(game);
    // The limit on fading must not cost any topping its baked picture.
    EXPECT_EQ(game.all("meat_1-2.png").size(), 2000);
}

TEST(Kitchen, LeavingAtAnyStepAndTenPizzasInARowLeaveNothingBehind) {
    TestApp game;
    const Stats before = stats_at_rest(game);

    // The first visit asks for the promotion icon's list, which goes on after the scene has ended.
    enter_kitchen(game);
    leave(game);
    // Needs the long rest, as the list may still be loading; later visits are compared at once.
    EXPECT_EQ(stats_at_rest(game), before);

    // How many steps to take before leaving: each step from 0 to 4 once, and with the nine further
    // fours, ten pizzas that get to the table.
    for (int taps_on_next : {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}) {
        enter_kitchen(game);
        // Halts at the third step even when four are wanted, because the toy has to be placed
        // there first. The fourth step follows below.
        next(game, std::min(taps_on_next, 3));
        if (taps_on_next >= 3) {
            choose(game, "navigator_11.png", "toy_3_menu.png");
            drop(game, 1);
        }
        if (taps_on_next == 4) {
            next(game);
            // Leaves the table right after the toy and the pizza have been touched, while what
            // these taps set off may still be going on.
            game.tap("toy_3.png");
            game.tap(Vec2{100, 200});
        }
        leave(game);
        EXPECT_EQ(game.stats(), before) << "after " << taps_on_next;
    }
    game.wait(1000);
    EXPECT_EQ(game.engine.audio.find_free_channel(), 11) << "a toy's engine still runs";
}

TEST(Kitchen, ACopyStandsOnTheFingerAndStaysInTheDropBand) {
    TestApp game;
    enter_kitchen(game);
    next(game, 3);
    choose(game, "navigator_9.png", "ketchup_1_menu.png");
    // The hyphen in the prefix keeps out the menu's own ketchup_1_menu.png.
    const auto squirts = [&] {
        std::vector<Seen> seen = game.objects();
        std::erase_if(seen, [](const Seen& one) { return !one.name.starts_with("ketchup_1-"); });
        return seen;
    };
    // This height lies outside the drop band, so the tap must not leave a copy.
    game.tap(Vec2{160, game.frame.layout.calcYBottom(450)});
    EXPECT_TRUE(squirts().empty());

    game.down({100, 300});
    game.move({120, 200});
    // The finger leaves the band here, so the copy stays where the previous move put it: x is 120,
    // and y is 200 less an offset of 25, which is 175. Neither the 140 nor the 0 has any effect.
    game.move({140, 0});
    EXPECT_DOUBLE_EQ(squirts().at(0).alpha, 0.6);
    game.back();
    EXPECT_EQ(squirts().at(0).alpha, 1) << "the back key lets it land";
    EXPECT_NEAR(squirts().at(0).centre().x, 120, 1e-6);
    EXPECT_NEAR(squirts().at(0).centre().y, 175, 1e-6);
}

TEST(Kitchen, TheItemsMenuTurnsPagesAndTheBackKeyUndoesOneThingAtATime) {
    TestApp game;
    enter_kitchen(game);
    next(game, 2);
    game.tap("navigator_3.png");
    EXPECT_FALSE(game.shows("button_next_11.png") || game.shows("menu_back_11.png"));
    // Four to a page: the last page shows the last meat and leads no further.
    constexpr std::size_t page_size = 4;
    const ItemList meats = children_of("meat");
    // One tap for each page after the first. With nine meats, 4 and 8 are below 9, so two taps
    // lead to the third page; with exactly eight, one tap is enough.
    for (std::size_t page = 1; page * page_size < meats.size(); ++page) {
        game.tap("menu_next_11.png");
    }
    EXPECT_TRUE(game.shows(meats.back()->image_file_name) && !game.shows("menu_next_11.png"));
    // Tapping the category again shows its first page, not the one last seen.
    game.tap("navigator_3.png");
    EXPECT_TRUE(game.shows("meat_1_menu.png"));

    // The first press only closes the menu and must not ask about quitting yet.
    game.back();
    EXPECT_FALSE(game.shows("menu_bg.png") || game.shows("title_quit.png"));
    const Vec2 next_button = game.find("button_next_11.png").centre();
    // The back key comes while the finger is still on Next. It has to win, so that the release
    // afterwards does not move on to the next step.
    game.down(next_button);
    game.back();
    game.up(next_button);
    EXPECT_TRUE(game.shows("title_quit.png"));
    // The same with the finger on OK: the question closes and the game is still in the kitchen a
    // second later.
    game.down(game.find("button_ok.png").centre());
    game.back();
    game.wait(1000);
    EXPECT_TRUE(game.shows("navigator_3.png") && !game.shows("title_quit.png"));
}

TEST(Kitchen, TheNavigatorMakesRoomForABannerAndTheSafeAreaOnce) {
    // The expected row of the top menu: 95 plus the inset of 20, less 50 where there is a banner.
    // That gives 65 for play and 115 for windows, and an inset applied twice would miss both.
    for (const auto& [target, row] : {std::pair{"play", 95 - 50 + 20}, {"windows", 95 + 20}}) {
        TestApp game({.target = target, .insets = {.top = 20}});
        enter_kitchen(game);
        EXPECT_NEAR(game.find("topmenu_bg.png").centre().y, game.frame.layout.calcY(row), 1e-6);
        next(game, 4);
        // The std::string makes this a comparison of text, as two plain pointers would be compared
        // by address.
        EXPECT_EQ(game.shows("button_minigame_11.png"), target != std::string("windows"));
    }
}

TEST(Kitchen, ToysComeAliveOnlyAtTheTableAndLeaveForGood) {
    TestApp game;
    enter_kitchen(game);
    next(game, 3);
    int spot = 0;
    for (const auto* icon : {"toy_1_menu.png", "toy_4_menu.png", "toy_7_menu.png"}) {
        choose(game, "navigator_11.png", icon);
        // Each toy gets a spot number of its own, so that they do not lie on top of each other
        // when they are tapped.
        drop(game, 1, ++spot);
    }
    next(game);
    // Drops the sounds of choosing and placing, so those found at the end come from the toys in
    // motion.
    game.journal.entries.clear();
    for (const auto* toy : {"toy_1.png", "toy_4.png", "toy_7.png"}) {
        game.tap(toy);
    }
    game.wait(10'000);

    const Box& screen = game.frame.layout.visible;
    // The first two still exist but have moved off the screen, while the third is gone altogether.
    // No eat_shape means that none of the taps went through to the pizza.
    EXPECT_FALSE(screen.contains(game.find("toy_1.png").centre()));
    EXPECT_FALSE(screen.contains(game.find("toy_4.png").centre()));
    EXPECT_FALSE(game.shows("toy_7.png") || game.shows("eat_shape.png"));
    EXPECT_EQ(game.stats().tweens, 0);
    EXPECT_THAT(
        game.journal.values("sound", "file"),
        testing::IsSupersetOf({"beach_ball.caf", "formula_moving.caf", "game_slicer_emmiter.caf"}));
}

TEST(Kitchen, BothMiniGamesAreWonFromTheTableAndGiveItBack) {
    TestApp game({.screen = {360, 640}});
    go_to_table(game);
    // Taken once the table has settled, as both mini games have to bring back exactly these
    // counters.
    const Stats at_the_table = stats_at_rest(game);

    game.tap("button_pizza-slicer_11.png");
    game.wait(2600);
    ASSERT_TRUE(win_slicer(game));
    game.wait(2500);
    EXPECT_TRUE(game.shows("game_cup.png"));
    game.tap("button_ok.png");
    game.wait(400);
    EXPECT_EQ(game.stats(), at_the_table);

    game.tap("button_minigame_11.png");
    game.wait(2000);
    solve_puzzle(game);
    game.wait(2500);
    EXPECT_EQ(puzzle_tiles(game).size(), 6);
    game.back();
    // One frame is enough for everything the puzzle made to be gone.
    game.next_frame();
    EXPECT_EQ(game.stats(), at_the_table);
    EXPECT_FALSE(game.shows("eat_shape.png")) << "a touch went through to the pizza";
    EXPECT_TRUE(game.shows("button_home_11.png") && !game.shows("button_home.png"));
}

TEST(Kitchen, WithoutAPuzzlePictureTheTableStaysPlayable) {
    TestApp game({.screen = {360, 640}});
    go_to_table(game);
    // Refuses every write, so the puzzle's picture cannot be stored. The tap on the centre must
    // then reach the pizza, as if the mini game had not been asked for.
    game.engine.files.may_write = [](std::string_view) { return false; };
    game.tap("button_minigame_11.png");
    game.tap(Screen::centre);
    EXPECT_TRUE(game.shows("eat_shape.png") && game.shows("button_pizza-slicer_11.png"));
}

}  // namespace
}  // namespace fornelo
