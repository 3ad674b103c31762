#pragma once

#include "kitchen/game/table.h"
#include "kitchen/oven/oven_interior.h"
#include "kitchen/pizza/pizza.h"

namespace fornelo {

/// The fifteen seconds in which the shovel carries the pizza into the oven, the pizza bakes and the
/// shovel brings it back onto a plate. They begin when it is made. Each move starts the next when
/// it ends, and the pizza's being baked starts the way back.
class OvenSequence {
public:
    /// It must live as long as the scene.
    OvenSequence(const Kitchen& kitchen, Table& table, Pizza& pizza, Callback on_done);

    /// Silences the oven, for a scene that is left before the end.
    void stop_sounds();

private:
    enum class Slide { in, out };

    void zoom_out();
    void bring_shovel();
    void carry_pizza_away();
    void start_clock();
    void enter_oven();
    void withdraw_shovel(Callback then);
    void return_shovel();
    void ring();
    void take_pizza_out();
    void serve();
    void finish();

    void add_progress_bar();
    void slide(DisplayObject& object, Slide direction, double y, Millis time, Callback then);
    void play_shovel_sound(Slide direction);

    const Kitchen& kitchen_;
    Table& table_;
    Pizza& pizza_;
    Callback on_done_;

    // Heights inside the zoom group: of the pizza's group, and of the shovel's top edge in that.
    const double below_y_;
    const double shovel_in_y_;
    const double oven_y_;

    /// The pictures of the sequence's next part, asked for ahead so that they have been decoded
    /// when they are shown.
    std::vector<std::shared_ptr<Texture>> pictures_ahead_;

    Handle<Group> oven_zoom_group_;
    Handle<Image> shovel_;
    Handle<OvenInterior> interior_;
    Handle<Group> oven_progress_bar_;
};

}  // namespace fornelo
