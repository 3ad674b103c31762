#pragma once

#include "kitchen/pizza/pizza.h"

namespace fornelo {

/// A copy of a record on its way to the pizza, from the finger's touch to its landing.
class DraggedCopy {
public:
    DraggedCopy(const Kitchen& kitchen, const ItemRecord& record, Vec2 finger);

    void follow(Vec2 finger);

    /// Settles it where it is and hands it to the pizza, with its hidden bake phases.
    void land_on(Pizza& pizza);

    Vec2 position() const { return position_; }

private:
    enum class Side { back, front };

    Image& create_entry(Side side, std::size_t phase);
    void settle();
    void add_hidden_phases();

    const ItemRecord& record_;
    Group& layer_;
    Random& random_;
    double rotation_;
    Vec2 position_;
    PlacedItem back_{&record_};
    std::optional<PlacedItem> front_;
};

}  // namespace fornelo
