#include "kitchen/game/exit_questions.h"

#include "engine/engine.h"
#include "kitchen/scene_names.h"

namespace fornelo {
namespace {

// Lets the menu come in before a rate dialog opens over it.
constexpr Millis rate_dialog_delay = 250;

}  // namespace

void ExitQuestions::ask_exit() {
    if (kitchen_.frame.mivora_settings.hide_minigame_popups) {
        go_to_menu();
    } else {
        ask(ExitMode::quit);
    }
}

void ExitQuestions::ask_finished() {
    kitchen_.sounds.buttonSound();
    if (kitchen_.frame.mivora_settings.hide_minigame_popups) {
        go_to_menu();
        lib_ui_.on_game_finished(rate_dialog_delay);
    } else {
        ask(ExitMode::finished);
    }
}

void ExitQuestions::ask(ExitMode mode) {
    const auto on_answer = [this, mode](bool yes) {
        log_.plain("game destroy_item(popup)");
        popup_.remove();
        if (!yes) {
            return;
        }
        // The pizza fades out with the scene on the table where it was made.
        if (mode == ExitMode::finished) {
            table_.set_serving_background(false);
            table_.set_kitchen_background(true);
        }
        go_to_menu();
    };
    popup_.remove();
    popup_ = lib_ui_.new_want_to_exit_popup(kitchen_.interface_layer, on_answer, mode);
}

void ExitQuestions::go_to_menu() {
    kitchen_.view.engine().scenes.go_to(menu_scene, scene_fade_time);
}

}  // namespace fornelo
