#pragma once

#include "engine/display/image.h"
#include "kitchen/game/kitchen.h"
#include "kitchen/items.h"

namespace fornelo {

/// What lies under the pizza: first the kitchen's worktop, after the oven a cloth and a plate.
class Table {
public:
    explicit Table(const Kitchen& kitchen);

    /// Fades the worktop out. It keeps the given scale meanwhile.
    void remove_kitchen_background(double scale, Millis fade_time);

    /// Fades in the cloth and the plate that suits the dough.
    void serve(const ItemRecord& dough, Millis fade_time);

    /// Lays a second cloth and plate behind the game, to fill the gap when the game is shaken.
    void show_eat_background(const ItemRecord& dough);

private:
    void lay(Group& group, const ItemRecord& dough);

    const Kitchen& kitchen_;
    Handle<Image> kitchen_background_;
};

}  // namespace fornelo
