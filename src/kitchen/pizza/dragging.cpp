/*
 * Turns touches on the table into copies of the selected record that follow the finger and then
 * land on the pizza. A touch that begins inside the drop band creates the copy, moves within the
 * band shift it, and the end of the touch lands it. Selecting another record or disarming lands it
 * as well, so at most one copy is under way.
 */
#include "kitchen/pizza/dragging.h"

#include "toolkit/touch_module.h"

namespace fornelo {
namespace {

constexpr Millis hint_delay = 100;

// The band leaves out the navigator above it and the buttons below.
constexpr double drop_band_top = 160;
constexpr double drop_band_bottom = 450;

bool is_fiery(const ItemRecord& record) {
    return record.name == "addons4" || record.name == "ketchup4";
}

}  // namespace

void Dragging::arm(const ItemRecord& record) {
    disarm();
    select(record);
    listener_ = kitchen_.tableGroup.on_touch([this](const TouchEvent& touch) {
        on_table_touch(touch);
        return true;
    });
    hint_timer_ = kitchen_.view.after(hint_delay, [this] {
        touch_module::start(kitchen_.effects_layer, {.position = pizza_.centre()});
    });
}

void Dragging::select(const ItemRecord& record) {
    // Landing has to come before the change of record, because land() reads selected_record_ for
    // the sound and the flame. On the first call there is no copy, so land() returns before it
    // would read the null pointer.
    land();
    selected_record_ = &record;
}

void Dragging::disarm() {
    land();
    listener_.cancel();
    hint_timer_.cancel();
}

void Dragging::on_table_touch(const TouchEvent& touch) {
    if (touch.began()) {
        kitchen_.tableGroup.take_focus();
        if (in_drop_band(touch.position)) {
            copy_.emplace(kitchen_, *selected_record_, touch.position);
        }
    } else if (touch.is_over()) {
        // Outside the band the copy stays at its last point inside, and this lands it there.
        land();
    } else if (copy_ && in_drop_band(touch.position)) {
        copy_->follow(touch.position);
    }
}

bool Dragging::in_drop_band(Vec2 point) const {
    return point.y > kitchen_.layout.calcY(drop_band_top) + kitchen_.navigator_offset &&
           point.y < kitchen_.layout.calcYBottom(drop_band_bottom);
}

void Dragging::land() {
    if (!copy_) {
        return;
    }
    play_drop_sound();
    copy_->land_on(pizza_);
    if (is_fiery(*selected_record_)) {
        bursts_.flame(copy_->position());
    }
    copy_.reset();
}

void Dragging::play_drop_sound() {
    const auto& files = selected_record_->fx_sound;
    if (files.empty()) {
        kitchen_.sounds.buttonSound();
    } else {
        kitchen_.sounds.play_file(kitchen_.frame.runtime.random.pick(files), {.volume = 1});
    }
}

}  // namespace fornelo
