/*
 * Leads one pizza from the dough to the meal. The next button and the end of the oven sequence
 * both arrive in `begin`, which stores the step, offers its items and then shows its buttons,
 * starts the oven or lays the table. Leaving goes in two stages: `exit` stops what is running, and
 * `did_exit` clears the pizza.
 */
#include "kitchen/game_scene.h"

#include "engine/engine.h"
#include "kitchen/scene_names.h"

namespace fornelo {

GameScene::GameScene(Parent parent, const Toolkit& toolkit, LibCrosspromoIcon& lib_crosspromo_icon)
    : Scene(parent),
      kitchen_(*this, toolkit.frame),
      buttons_(kitchen_, lib_crosspromo_icon, button_actions()),
      exit_questions_(kitchen_, table_, toolkit.lib_ui),
      mini_games_(kitchen_, toolkit, buttons_) {}

// Called while `buttons_` is being built, before `exit_questions_` and `mini_games_` exist. The
// callbacks may therefore only capture `this` and reach those members when a button is tapped.
StepButtons::Actions GameScene::button_actions() {
    return {.home =
                [this] {
                    kitchen_.sounds.buttonSound();
                    exit_questions_.ask_exit();
                },
            .next = [this] { next_step(); },
            .slicer = [this] { mini_games_.start_slicer(); },
            .puzzle = [this] { mini_games_.start_puzzle(); },
            .finish = [this] { exit_questions_.ask_finished(); }};
}

void GameScene::enter() {
    chooser_.offer(Step::dough);
    chooser_.select_first_dough();
    kitchen_.frame.utils.analytics.logScreen(game_scene);
}

void GameScene::exit() {
    // A button may still be tapped in the frame between the wish to leave and the leaving.
    if (MiniGame* mini_game = mini_games_.active()) {
        mini_game->remove();
    }
    if (oven_) {
        oven_->stop_sounds();
    }
    bursts_.stop_sound();
}

// The key goes to the first of these that applies, so an open question takes it before the game or
// the buttons beneath.
bool GameScene::onBackButtonPressed() {
    if (Popup* popup = exit_questions_.popup()) {
        popup->onBackButtonPressed();
    } else if (chooser_.is_items_menu_open()) {
        chooser_.close_items_menu();
    } else if (MiniGame* mini_game = mini_games_.active()) {
        mini_game->onBackButtonPressed();
    } else if (buttons_.shows_home_button()) {
        exit_questions_.ask_exit();
    } else if (buttons_.shows_finish_button()) {
        exit_questions_.ask_finished();
    }
    // A button that is being held must not act later, under whatever the key has opened.
    engine().touches.cancel();
    return true;
}

void GameScene::next_step() {
    kitchen_.sounds.buttonSound();
    // Relies on the steps being numbered without gaps: toppings, 3, lead to the oven, 4. Eating is
    // the last, and its buttons include no next button.
    begin(static_cast<Step>(static_cast<int>(current_step_) + 1));
}

void GameScene::begin(Step step) {
    current_step_ = step;
    chooser_.offer(step);
    if (step == Step::oven) {
        buttons_.hide_step_buttons();
        // The buttons stay hidden until this callback begins the decoration. `oven_` keeps the
        // finished sequence, so the callback doesn't destroy the object that calls it.
        oven_.emplace(kitchen_, table_, pizza_, [this] { begin(Step::decoration); });
        return;
    }
    buttons_.update_buttons(step);
    if (step == Step::eating) {
        lay_table();
    }
}

void GameScene::lay_table() {
    table_.show_eat_background(pizza_.chosen_dough());
    for (const PlacedItem& placed : pizza_.placed_items()) {
        if (placed.record->is_toy()) {
            toys_.emplace_back(kitchen_, bursts_, placed);
        }
    }
    // Hidden before the load starts, so that a callback that came at once would still have the
    // last word.
    kitchen_.interface_layer.visible = false;
    eat_module_.load([this] { kitchen_.interface_layer.visible = true; });
}

// It waits for the end of the cross-fade, so that the pizza fades away with the rest.
void GameScene::clear_all() {
    // The toys are reset while the pizza still holds the items they were made from.
    std::ranges::for_each(toys_, &Toy::reset);
    eat_module_.bites_toBack();
    pizza_.clear();
}

}  // namespace fornelo
