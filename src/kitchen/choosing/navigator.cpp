/*
 * The bar and its end caps are built once and stay; the entries and arrows sit in a group that is
 * replaced on each scroll. Scrolling moves the window of four by one record, not by a whole page.
 * A tap on an entry is handed to the callback given at construction, which decides what it means.
 */
#include "kitchen/choosing/navigator.h"

#include "kitchen/game/buttons.h"

namespace fornelo {
namespace {

constexpr double bar_row = 95;
// Sets the caps flush with the ends of the bar: 304 / 2 - 32 / 2 = 136.
constexpr double end_cap_distance = 136;
constexpr Size end_size{32, 64};

constexpr int slot_count = 4;
constexpr double slot_width = 60;
constexpr Millis pop_in_stagger = 100;

}  // namespace

Navigator::Navigator(const Kitchen& kitchen, ItemAction on_navigator_entry)
    : kitchen_(kitchen),
      on_navigator_entry_(std::move(on_navigator_entry)),
      bar_(kitchen.navigator_layer.add<Group>(
          Vec2{Screen::centre.x, kitchen.layout.calcY(bar_row + kitchen.navigator_offset)})) {
    bar_.add<Image>("topmenu_bg.png", Size{304, 64});
    bar_.add<Image>("topmenu_back_14.png", end_size, Vec2{-end_cap_distance, 0});
    bar_.add<Image>("topmenu_next_14.png", end_size, Vec2{end_cap_distance, 0});
}

void Navigator::build_navigator(ItemList records) {
    records_ = std::move(records);
    bar_.visible = !records_.empty();
    // Runs for an empty list too, to clear the entries of the list before.
    scroll_to(0);
}

void Navigator::scroll_to(int start) {
    entries_.remove();
    entries_ = bar_.add<Group>();
    const int remaining = static_cast<int>(records_.size()) - start;
    for (int slot = 0; slot < std::min(remaining, slot_count); ++slot) {
        add_entry(*records_[start + slot], slot);
    }

    // With 6 records and start 1, 5 remain, so both arrows appear and lead to 0 and 2. At start 2
    // only 4 remain, and the right arrow is left out.
    const auto add_arrow = [&](const std::string& stem, int direction) {
        const double x = direction * (kitchen_.layout.visible.width() / 2 - button_margin);
        // The target is captured by value, because the local names that the outer lambda refers to
        // are gone when the arrow is tapped.
        add_button(*entries_, stem, end_size, {x, 0}, [this, to = start + direction] {
            scroll_to(to);
        }).tween_steps(arrow_pulse(1.8, 0.5));
    };
    if (start > 0) {
        add_arrow("navigator_left", -1);
    }
    if (remaining > slot_count) {
        add_arrow("navigator_right", 1);
    }
}

void Navigator::add_entry(const ItemRecord& record, int slot) {
    // Centres the four slots on the bar, at -90, -30, 30 and 90. Fewer entries fill it from the
    // left.
    const Vec2 position{(slot - (slot_count - 1) / 2.0) * slot_width, 0};
    add_button(*entries_, "topmenu_icobg", {slot_width, slot_width}, position, [this, &record] {
        kitchen_.sounds.buttonSound();
        on_navigator_entry_(record);
    });

    auto& icon = entries_->add<Image>(record.image_file_name, record.icon_size(), position);
    icon.set_scale(0.01);
    // The first tween has no target and only waits, so the icons pop in one after another: slot 3
    // waits 300 ms and is at full size after 600.
    icon.tween_steps({{.time = slot * pop_in_stagger},
                      {.time = 150, .scale = 1.1},
                      {.time = 100, .scale = 0.95},
                      {.time = 50, .scale = 1}});
}

}  // namespace fornelo
