#pragma once

#include "kitchen/game/table.h"
#include "toolkit/toolkit.h"

namespace fornelo {

/// The two ways back to the menu, each behind a question.
class ExitQuestions {
public:
    ExitQuestions(const Kitchen& kitchen, Table& table, LibUi& lib_ui)
        : kitchen_(kitchen), table_(table), lib_ui_(lib_ui) {}

    /// Asks whether to leave the pizza unfinished.
    void ask_exit();

    /// Asks whether the meal is over.
    void ask_finished();

    /// The open question, if there is one.
    Popup* popup() const { return popup_.get(); }

private:
    void ask(ExitMode mode);
    void go_to_menu();

    const Kitchen& kitchen_;
    Table& table_;
    LibUi& lib_ui_;
    Logger log_ = kitchen_.frame.logger("game");
    Handle<Popup> popup_;
};

}  // namespace fornelo
