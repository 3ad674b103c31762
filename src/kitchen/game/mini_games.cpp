/*
 * Starts one of two games over the laid table. Both starts go through `make_way`, which refuses
 * while a game is running and otherwise hides the buttons; the game's exit callback brings them
 * back with `update_buttons`.
 */
#include "kitchen/game/mini_games.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "kitchen/puzzle/puzzle.h"
#include "kitchen/slicer/game_slicer.h"

namespace fornelo {

void MiniGames::start_slicer() {
    if (!make_way()) {
        return;
    }
    toolkit_.lib_ads.hide_banner();
    const auto on_exit = [this] {
        buttons_.update_buttons(Step::eating);
        toolkit_.lib_ads.restore_banner();
    };
    game_ =
        game_slicer::startGame(kitchen_.view.engine().stage, toolkit_, on_exit, kitchen_.game_root);
}

void MiniGames::start_puzzle() {
    if (!make_way()) {
        return;
    }
    // The picture shows the logo and none of the buttons.
    auto& logo = kitchen_.game_root.add<Image>("logo_small.png", Size{100, 100},
                                               Vec2{55, kitchen_.layout.calcY(55)});
    auto picture = puzzle::takeSnapshot(kitchen_.game_root, kitchen_.frame);
    logo.remove();
    // Done only after the snapshot, or these buttons would be in the picture. The cross-promotion
    // icon stays hidden until the exit callback runs `update_buttons`.
    buttons_.show_table_buttons();

    const auto on_exit = [this] { buttons_.update_buttons(Step::eating); };
    if (MiniGame* game =
            puzzle::startGame(kitchen_.game_root, kitchen_.frame, std::move(picture), on_exit)) {
        game_ = *game;
    }
}

bool MiniGames::make_way() {
    if (active()) {
        return false;
    }
    kitchen_.sounds.buttonSound();
    buttons_.hide_step_buttons();
    return true;
}

}  // namespace fornelo
