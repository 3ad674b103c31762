/*
 * A step's records are filtered from the catalogue and shown in the navigator. A tap there either
 * selects the record at once or, for a category, opens the items menu with the records under it.
 * Both ways end in select_item, which changes the pizza or prepares the dragging according to the
 * step and the record.
 */
#include "kitchen/choosing/chooser.h"

namespace fornelo {

Chooser::Chooser(const Kitchen& kitchen, const std::vector<ItemRecord>& items, Pizza& pizza,
                 Dragging& dragging, StepButtons& buttons)
    : kitchen_(kitchen),
      items_(items),
      pizza_(pizza),
      dragging_(dragging),
      buttons_(buttons),
      navigator_(kitchen, [this](const ItemRecord& record) { on_navigator_entry(record); }) {}

void Chooser::offer(Step step) {
    // Must come before the listing below, which filters by it.
    step_ = step;
    dragging_.disarm();
    items_menu_.remove();
    navigator_.build_navigator(listed_under(""));
}

ItemList Chooser::listed_under(const std::string& parent) const {
    // Only sauces depend on the dough: one with a parent and a type is listed only if that type
    // equals the chosen dough's name. Navigator entries and records without a type pass.
    const auto fits_the_dough = [this](const ItemRecord& record) {
        return step_ != Step::sauce || record.parent.empty() || record.type.empty() ||
               record.type == pizza_.chosen_dough().name;
    };
    ItemList listed;
    for (const ItemRecord& record : items_) {
        if (record.step == static_cast<int>(step_) && record.parent == parent &&
            fits_the_dough(record)) {
            listed.push_back(&record);
        }
    }
    return listed;
}

void Chooser::on_navigator_entry(const ItemRecord& record) {
    if (record.selectable) {
        select_item(record);
    } else {
        open_items_menu(record.name);
    }
}

void Chooser::open_items_menu(const std::string& category) {
    const auto on_select = [this](const ItemRecord& record) { select_item(record); };
    items_menu_.remove();
    items_menu_ = kitchen_.items_menu_layer.add<ItemsMenu>(
        kitchen_, listed_under(category), on_select, [this] { close_items_menu(); });
    // They stay hidden until close_items_menu updates them for the step.
    buttons_.hide_step_buttons();
}

void Chooser::close_items_menu() {
    items_menu_.remove();
    buttons_.update_buttons(step_);
}

void Chooser::select_item(const ItemRecord& record) {
    // The record belongs to the catalogue, not to the menu, so the reference outlives the menu
    // removed here.
    close_items_menu();
    if (step_ == Step::dough) {
        pizza_.choose_dough(record);
        return;
    }
    kitchen_.sounds.buttonSound();
    if (record.is_sauce()) {
        dragging_.disarm();
    }
    // A record with a fixed image goes onto the pizza at once; others are only armed and wait for
    // the child's drag.
    if (record.is_out_image_fixed) {
        pizza_.add_layer(record);
        dragging_.select(record);
    } else {
        dragging_.arm(record);
    }
}

}  // namespace fornelo
