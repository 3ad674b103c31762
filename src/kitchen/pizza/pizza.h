#pragma once

#include "engine/display/image.h"
#include "kitchen/game/kitchen.h"
#include "kitchen/items.h"

namespace fornelo {

/// One thing on the pizza. A topping with front images is two of them, baked side by side.
struct PlacedItem {
    const ItemRecord* record;

    /// Its bake phases, raw first; the later ones wait at alpha 0. Just one if it isn't baked.
    std::vector<Handle<Image>> phases;

    Image& image() const { return *phases.front(); }
};

/// The dough and everything that lies on it.
class Pizza {
public:
    explicit Pizza(const Kitchen& kitchen) : kitchen_(kitchen) {}

    /// Starts the pizza afresh. All else needs a dough to have been chosen.
    void choose_dough(const ItemRecord& record);

    /// Spreads a fixed record over the dough, above all that is there. A sauce takes the place of
    /// the sauce before it in `placed_items`.
    void add_layer(const ItemRecord& record);

    /// Takes over a copy that has landed.
    void add(PlacedItem item) { placed_items_.push_back(std::move(item)); }

    void clear();

    /// In the order of their placing, the dough first.
    const std::vector<PlacedItem>& placed_items() const { return placed_items_; }

    const ItemRecord& chosen_dough() const { return *placed_items_.at(0).record; }
    Vec2 centre() const { return position_of(chosen_dough()); }
    Image& shadow() const { return *shadow_; }

    /// Slips the dough's later phases in above the raw dough, under the sauce.
    void add_dough_phases();

private:
    Vec2 position_of(const ItemRecord& record) const;
    Image& add_fixed_image(const ItemRecord& record, const std::string& file, Size size);

    const Kitchen& kitchen_;
    std::vector<PlacedItem> placed_items_;
    Handle<Image> shadow_;
    Handle<Group> dough_;
};

}  // namespace fornelo
