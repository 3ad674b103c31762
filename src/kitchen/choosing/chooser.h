#pragma once

#include "kitchen/choosing/items_menu.h"
#include "kitchen/choosing/navigator.h"
#include "kitchen/game/step_buttons.h"
#include "kitchen/pizza/dragging.h"

namespace fornelo {

/// Offers the catalogue's records for a step, in the navigator and the items menu, and carries out
/// the child's choice.
class Chooser {
public:
    /// `items` is the catalogue, "dough1" first. It must outlive the chooser.
    Chooser(const Kitchen& kitchen, const std::vector<ItemRecord>& items, Pizza& pizza,
            Dragging& dragging, StepButtons& buttons);

    /// Ends the choosing and dragging of the step before. The oven and the table offer nothing.
    void offer(Step step);

    void select_first_dough() { select_item(items_.front()); }

    bool is_items_menu_open() const { return bool(items_menu_); }
    void close_items_menu();

private:
    /// The step's records under a category, or under "" its navigator entries.
    ItemList listed_under(const std::string& parent) const;

    void on_navigator_entry(const ItemRecord& record);
    void open_items_menu(const std::string& category);
    void select_item(const ItemRecord& record);

    const Kitchen& kitchen_;
    const std::vector<ItemRecord>& items_;
    Pizza& pizza_;
    Dragging& dragging_;
    StepButtons& buttons_;
    Navigator navigator_;
    Handle<ItemsMenu> items_menu_;
    Step step_ = Step::dough;
};

}  // namespace fornelo
