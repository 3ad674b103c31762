#pragma once

#include "support/kitchen_player.h"

/// The ways from launch to each screen, with a well-laden pizza. Each passes through the one
/// before it, and draws as it arrives, so that its pictures are loaded as they would be in play.
namespace fornelo::places {

constexpr int usual_toppings = 100;

void menu(TestApp& game);
void toppings(TestApp& game, int count = usual_toppings);
void table(TestApp& game);
void eating(TestApp& game);

/// Draws the frames of so much time.
void watch(TestApp& game, Millis time);

}  // namespace fornelo::places
