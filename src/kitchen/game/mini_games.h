#pragma once

#include "kitchen/game/step_buttons.h"
#include "kitchen/mini_game.h"
#include "toolkit/toolkit.h"

namespace fornelo {

/// Starts the slicer or the puzzle over the laid table, and gives the table back afterwards.
class MiniGames {
public:
    MiniGames(const Kitchen& kitchen, const Toolkit& toolkit, StepButtons& buttons)
        : kitchen_(kitchen), toolkit_(toolkit), buttons_(buttons) {}

    /// Each does nothing while a mini-game runs.
    void start_slicer();
    void start_puzzle();

    /// The one that runs, if any.
    MiniGame* active() const { return game_.get(); }

private:
    bool make_way();

    const Kitchen& kitchen_;
    const Toolkit& toolkit_;
    StepButtons& buttons_;
    Handle<MiniGame> game_;
};

}  // namespace fornelo
