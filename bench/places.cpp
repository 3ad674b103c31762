/*
 * Takes a game to a chosen screen: eating calls table, which calls toppings, and that enters the
 * kitchen through kitchen_player, not through menu.
 */
#include "places.h"

namespace fornelo::places {

void menu(TestApp& game) {
    game.start();
    game.draw_frame();
}

void toppings(TestApp& game, int count) {
    kitchen_player::enter_kitchen(game);
    kitchen_player::next(game);
    kitchen_player::choose(game, "navigator_1.png", "sauce_1_menu.png");
    kitchen_player::next(game);
    kitchen_player::drop_assorted_toppings(game, count);
    game.wait(500);
    game.draw_frame();
}

void table(TestApp& game) {
    toppings(game);
    kitchen_player::next(game);
    game.draw_frame();
}

void eating(TestApp& game) {
    table(game);
    kitchen_player::next(game);
    game.wait(1500);
    game.draw_frame();
}

void watch(TestApp& game, Millis time) {
    // The loop ends only because draw_frame moves the game's clock on; a time of 0 draws nothing.
    for (const Millis end = game.now() + time; game.now() < end;) {
        game.draw_frame();
    }
}

}  // namespace fornelo::places
