#pragma once

#include "kitchen/game/kitchen.h"
#include "kitchen/items.h"

namespace fornelo {

/// The bar across the top that offers the doughs or the categories of the current step.
class Navigator {
public:
    Navigator(const Kitchen& kitchen, ItemAction on_navigator_entry);

    /// Shows the bar with these entries, four at a time. Without any, the bar is hidden.
    void build_navigator(ItemList records);

private:
    void scroll_to(int start);
    void add_entry(const ItemRecord& record, int slot);

    const Kitchen& kitchen_;
    ItemAction on_navigator_entry_;
    Group& bar_;
    Handle<Group> entries_;
    ItemList records_;
};

}  // namespace fornelo
