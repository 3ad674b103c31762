#include "kitchen/menu/play_button.h"

#include "frame/mathlib.h"
#include "toolkit/ui_effects.h"

namespace fornelo {
namespace {

constexpr auto pulse_name = "transition";
constexpr double pressed_scale = 0.9;
constexpr double pressed_reach = 42;

}  // namespace

PlayButton::PlayButton(Parent parent, Vec2 position, Callback on_play)
    : PushButton(parent, {.size = {97, 97},
                          .position = position,
                          .file = "menu/button_start.png",
                          .onEvent = [this](const TouchEvent& touch) { follow(touch); }}),
      on_play_(std::move(on_play)) {
    start_idle_pulse();
}

void PlayButton::follow(const TouchEvent& touch) {
    if (touch.began()) {
        stop_bounce(*this, {.name = pulse_name});
        set_pressed(true);
    } else if (touch.moved()) {
        set_pressed(lengthOf(to_content({}), touch.position) < pressed_reach);
    } else {
        set_pressed(false);
        if (is_released_inside(touch)) {
            on_play_();
        } else {
            start_idle_pulse();
        }
    }
}

void PlayButton::set_pressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) {
        set_scale(pressed ? pressed_scale : 1);
    }
}

void PlayButton::start_idle_pulse() {
    bounce(*this, {.name = pulse_name,
                   .times = {2000, 150, 150, 125, 125, 100},
                   .scales_x = {1, 1.2, 0.9, 1.1, 0.95, 1},
                   .scales_y = {1, 0.9, 1.2, 0.95, 1.1, 1},
                   .loop = true});
}

}  // namespace fornelo
