#pragma once

#include "kitchen/game/bursts.h"
#include "kitchen/pizza/dragged_copy.h"

namespace fornelo {

/// While it is armed with a record, each touch on the table drags a new copy of it onto the pizza.
class Dragging {
public:
    Dragging(const Kitchen& kitchen, Pizza& pizza, Bursts& bursts)
        : kitchen_(kitchen), pizza_(pizza), bursts_(bursts) {}

    /// From now on each touch makes a copy of the record. Also shows the child where to touch.
    void arm(const ItemRecord& record);

    /// The record of which an armed table makes copies from now on.
    void select(const ItemRecord& record);

    /// A copy that is still under the finger lands where it is.
    void disarm();

private:
    void on_table_touch(const TouchEvent& touch);
    bool in_drop_band(Vec2 point) const;
    void land();
    void play_drop_sound();

    const Kitchen& kitchen_;
    Pizza& pizza_;
    Bursts& bursts_;
    const ItemRecord* selected_record_ = nullptr;
    std::optional<DraggedCopy> copy_;
    TaskSlot listener_;
    TaskSlot hint_timer_;
};

}  // namespace fornelo
