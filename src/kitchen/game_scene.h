/*
 * Owns all parts of the kitchen scene and wires them together by reference. The parts are built in
 * the order of their declaration and destroyed in reverse, so a part that is handed to another's
 * constructor stands above it.
 */
#pragma once

#include <deque>
#include <optional>

#include "engine/scenes.h"
#include "kitchen/choosing/chooser.h"
#include "kitchen/eating/eat_module.h"
#include "kitchen/eating/toy.h"
#include "kitchen/game/exit_questions.h"
#include "kitchen/game/mini_games.h"
#include "kitchen/game/table.h"
#include "kitchen/oven/oven_sequence.h"

namespace fornelo {

/// The kitchen, in which one pizza is made and eaten. It puts the parts together and leads from
/// step to step.
class GameScene : public Scene {
public:
    GameScene(Parent parent, const Toolkit& toolkit, LibCrosspromoIcon& lib_crosspromo_icon);

    void enter() override;
    void exit() override;
    void did_exit() override { clear_all(); }
    bool onBackButtonPressed() override;

private:
    StepButtons::Actions button_actions();
    void next_step();
    void begin(Step step);
    void lay_table();
    void clear_all();

    Kitchen kitchen_;
    // Const, so the records keep their addresses for as long as the scene lives.
    const std::vector<ItemRecord> items_ = make_items(kitchen_.sounds.get_sfx_suffix());
    Table table_{kitchen_};
    Pizza pizza_{kitchen_};
    Bursts bursts_{kitchen_};
    StepButtons buttons_;
    Dragging dragging_{kitchen_, pizza_, bursts_};
    Chooser chooser_{kitchen_, items_, pizza_, dragging_, buttons_};
    EatModule eat_module_{kitchen_, pizza_, bursts_};
    ExitQuestions exit_questions_;
    MiniGames mini_games_;
    // Empty until the oven step begins.
    std::optional<OvenSequence> oven_;
    // A deque leaves its elements in place when one is added at the end; a vector would move them
    // as it grows.
    std::deque<Toy> toys_;
    Step current_step_ = Step::dough;
};

}  // namespace fornelo
