#pragma once

#include "engine/display/image.h"
#include "kitchen/game/kitchen.h"
#include "kitchen/items.h"

namespace fornelo {

/// What lies under the pizza: first the kitchen's worktop, after the oven a cloth and a plate.
class Table {
public:
    /// Lays the worktop.
    explicit Table(const Kitchen& kitchen);

    /// True lays the worktop under whatever else is on the table; false takes it away.
    void set_kitchen_background(bool shown);

    /// Fades the worktop out. It keeps the given scale meanwhile.
    void fade_out_kitchen_background(double scale, Millis fade_time);

    /// Fades in the cloth and the plate that suits the dough.
    void serve(const ItemRecord& dough, Millis fade_time);

    /// The pictures that `serve` shows.
    static std::vector<std::string> serving_pictures(const ItemRecord& dough);

    /// True lays the cloth under the plate; false takes it away and leaves the plate.
    void set_serving_background(bool shown);

    /// Lays a second cloth and plate behind the game, to fill the gap when the game is shaken.
    void show_eat_background(const ItemRecord& dough);

private:
    Image& lay_plate(Group& group, const ItemRecord& dough);

    const Kitchen& kitchen_;
    /// The cloth and the plate, which fade in together.
    Group& serving_ = kitchen_.tableGroup.add<Group>();
    Handle<Image> kitchen_background_;
    Handle<Image> serving_background_;
};

}  // namespace fornelo
