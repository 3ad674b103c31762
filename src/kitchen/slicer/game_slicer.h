#pragma once

#include "kitchen/mini_game.h"
#include "toolkit/toolkit.h"

namespace fornelo::game_slicer {

/// Starts the game of cutting flying pizzas, with its demo, over the scene. `shake_target`
/// shakes whenever a toy is hit, and ends up where it stands now.
MiniGame& startGame(Group& stage, const Toolkit& toolkit, Callback on_exit,
                    DisplayObject& shake_target);

}  // namespace fornelo::game_slicer
