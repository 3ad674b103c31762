#pragma once

#include "crosspromo/lib_crosspromo_icon.h"
#include "kitchen/game/kitchen.h"

namespace fornelo {

/// The buttons in the screen's corners, and which of them each step shows.
class StepButtons {
public:
    struct Actions {
        Callback home;
        Callback next;
        Callback slicer;
        Callback puzzle;
        Callback finish;
    };

    StepButtons(const Kitchen& kitchen, LibCrosspromoIcon& lib_crosspromo_icon,
                const Actions& actions);

    /// Shows the buttons of that step and the cross-promotion icon.
    void update_buttons(Step step);

    /// Hides every button and the icon.
    void hide_step_buttons();

    /// Shows the buttons of the laid table, and leaves the icon as it is.
    void show_table_buttons() { table_buttons_.visible = true; }

    bool shows_home_button() const { return is_shown(cooking_buttons_); }
    bool shows_finish_button() const { return is_shown(table_buttons_); }

private:
    void show_crosspromo_icon(bool mode);
    bool is_shown(const Group& buttons) const;

    const Kitchen& kitchen_;
    Group& cooking_buttons_ = kitchen_.interface_layer.add<Group>();
    Group& table_buttons_ = kitchen_.interface_layer.add<Group>();

    /// Its origin is where the cross-promotion icon stands: beside the way out of the kitchen.
    Group& crosspromo_place_ = kitchen_.interface_layer.add<Group>();

    Vec2 home_position_;
    Vec2 finish_position_;
};

}  // namespace fornelo
