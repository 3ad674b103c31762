#pragma once

#include "kitchen/game/kitchen.h"
#include "kitchen/items.h"

namespace fornelo {

/// Lists the records of one category, four to a page. Whoever opened it removes it.
class ItemsMenu : public Group {
public:
    ItemsMenu(Parent parent, const Kitchen& kitchen, ItemList records, ItemAction on_select,
              Callback on_close);

private:
    void show_items_page(int items_page);
    void add_slot(const ItemRecord& record, Vec2 position);
    void add_arrow(const std::string& stem, double arrow_x, int to_page);

    const Kitchen& kitchen_;
    ItemList records_;
    ItemAction on_select_;
    Handle<Group> page_;
};

}  // namespace fornelo
