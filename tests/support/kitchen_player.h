#pragma once

#include <string>

#include "support/test_app.h"

/// Plays the kitchen by touches alone, as a child would.
namespace fornelo::kitchen_player {

/// From launch or from the menu to the first step.
void enter_kitchen(TestApp& game);

/// Taps Next so many times, and after each waits until there are buttons again.
void next(TestApp& game, int times = 1);

/// From launch or from the menu to the laid table, with a bare pizza.
void go_to_table(TestApp& game);

/// Opens a category by its navigator icon, turns the pages and taps the record with that icon.
void choose(TestApp& game, const std::string& category_icon, const std::string& icon);

/// Drops copies of the chosen record, spread evenly over the pizza. `first` numbers the first spot.
void drop(TestApp& game, int count, int first = 0);

/// At the toppings step: so many toppings of every kind that there is.
void drop_assorted_toppings(TestApp& game, int count);

/// Presses the back key, says yes and waits for the menu.
void leave(TestApp& game);

}  // namespace fornelo::kitchen_player
