/*
 * The background and the close button are built once, while everything that depends on the page
 * lives in a group of its own. Turning a page empties that group and fills it again with up to
 * four records and the arrows that lead somewhere. A tap on a record or on the close button only
 * calls back.
 */
#include "kitchen/choosing/items_menu.h"

#include "kitchen/game/buttons.h"

namespace fornelo {
namespace {

// Positions are from the top centre of the 480-unit frame.
constexpr Vec2 slots[] = {{-68, 235}, {68, 235}, {-68, 385}, {68, 385}};
// Follows the table above, so a position added there also enlarges the page.
constexpr int page_size = std::size(slots);
constexpr double arrow_row = 305;
constexpr Millis pulse_interval = 3000;

}  // namespace

ItemsMenu::ItemsMenu(Parent parent, const Kitchen& kitchen, ItemList records, ItemAction on_select,
                     Callback on_close)
    : Group(parent, {Screen::centre.x, kitchen.layout.calcY(kitchen.items_menu_offset)}),
      kitchen_(kitchen),
      records_(std::move(records)),
      on_select_(std::move(on_select)) {
    add<Image>("menu_bg.png", Size{305, 335}, Vec2{0, 304});
    page_ = add<Group>();
    add_button(*this, "menu_close", {44, 44}, {137, 159}, [this, on_close = std::move(on_close)] {
        kitchen_.sounds.buttonSound();
        on_close();
    });
    show_items_page(0);
}

void ItemsMenu::show_items_page(int items_page) {
    page_->remove_children();
    // With 9 records, page 2 starts at record 8 and has 1 remaining: one slot is filled, and there
    // is a back arrow but no next arrow.
    const int first = items_page * page_size;
    const int remaining = static_cast<int>(records_.size()) - first;
    for (int slot = 0; slot < std::min(remaining, page_size); ++slot) {
        add_slot(*records_[first + slot], slots[slot]);
    }

    // The menu is centred on the screen, so both arrows use one distance with opposite signs: a
    // visible width of 320 gives 160 - 35 = 125.
    const double arrow_x = kitchen_.layout.visible.width() / 2 - button_margin;
    if (items_page > 0) {
        add_arrow("menu_back", -arrow_x, items_page - 1);
    }
    if (remaining > page_size) {
        add_arrow("menu_next", arrow_x, items_page + 1);
    }
}

void ItemsMenu::add_slot(const ItemRecord& record, Vec2 position) {
    add_button(*page_, "menu_icobg", {120, 120}, position, [this, &record] { on_select_(record); });
    auto& icon = page_->add<Image>(record.image_file_name, record.icon_size(), position);
    // A negative horizontal scale mirrors the picture.
    icon.x_scale = record.flip ? -1 : 1;
}

void ItemsMenu::add_arrow(const std::string& stem, double arrow_x, int to_page) {
    auto& arrow = add_button(*page_, stem, {40, 57}, {arrow_x, arrow_row}, [this, to_page] {
        kitchen_.sounds.buttonSound();
        // This removes the arrow whose callback is running, so it must stay the last step.
        show_items_page(to_page);
    });
    const auto pulse = [&arrow] { arrow.tween_steps(arrow_pulse(1.4, 0.6)); };
    // The first pulse runs at once. Each takes three beats of 175, or 525 ms, and is over well
    // before the next one at 3000.
    pulse();
    arrow.every(pulse_interval, pulse);
}

}  // namespace fornelo
