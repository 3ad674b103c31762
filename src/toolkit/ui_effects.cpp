/*
 * Turns a table of times and scales into a chain of tweens and keeps the running chain in a named
 * slot of the object, through which a later bounce replaces it and stop_bounce() cancels it. The
 * table is checked before the object is touched. The ready-made bounces only fill in such tables.
 */
#include "toolkit/ui_effects.h"

#include "engine/engine.h"

namespace fornelo {
namespace {

const std::vector<double>& axis_scales(const Bounce& options, const std::vector<double>& own) {
    return own.empty() ? options.scales : own;
}

// step_of() indexes the times and scales without a check of its own, so their lengths must agree
// here. This holds for a fixed axis too: x_fixed does not excuse a missing x list.
std::optional<std::string_view> fault_of(const Bounce& options) {
    const std::size_t x_steps = axis_scales(options, options.scales_x).size();
    const std::size_t y_steps = axis_scales(options, options.scales_y).size();
    if (options.times.empty()) {
        return "Times table not provided!";
    }
    if (x_steps == 0) {
        return "Scales table (x) not provided!";
    }
    if (y_steps == 0) {
        return "Scales table (y) not provided!";
    }
    if (x_steps != options.times.size() || y_steps != options.times.size()) {
        return "Lenghts of times and scales tables must match!";
    }
    return std::nullopt;
}

Tween step_of(const Bounce& options, std::size_t step) {
    Tween tween{.time = options.times[step]};
    if (!options.x_fixed) {
        tween.x_scale = axis_scales(options, options.scales_x)[step] * options.flipped;
    }
    if (!options.y_fixed) {
        tween.y_scale = axis_scales(options, options.scales_y)[step];
    }
    // The list of easings may be shorter than the times; the later steps keep the tween's default.
    if (step < options.easings.size()) {
        tween.easing = options.easings[step];
    }
    // The last step is left out, as its on_complete is kept for the final callback: of three
    // steps, only the first two can have one here.
    if (step < options.step_callbacks.size() && step + 1 < options.times.size()) {
        tween.on_complete = options.step_callbacks[step];
    }
    return tween;
}

}  // namespace

void bounce(DisplayObject& object, const Bounce& options) {
    if (const auto fault = fault_of(options)) {
        object.engine().errors.warning.emit("UI EFFECTS: " + std::string(*fault));
        return;
    }
    object.x_scale = options.start_scale_x.value_or(object.x_scale);
    object.y_scale = options.start_scale_y.value_or(object.y_scale);
    object.visible = true;

    std::vector<Tween> steps;
    for (std::size_t step = 0; step < options.times.size(); ++step) {
        steps.push_back(step_of(options, step));
    }
    // A loop has no last step, so its callback is not used.
    if (options.callback && !options.loop) {
        steps.back().on_complete = [&object, callback = options.callback] {
            object.after(0, callback);
        };
    }
    object.slot(options.name) =
        object.tween_steps(std::move(steps), options.loop ? Repeat::forever : Repeat::once);
}

void stop_bounce(DisplayObject& object, const BounceStop& options) {
    // Cancelled first, so that the old tween cannot overwrite the end scale.
    object.slot(options.name).cancel();
    object.x_scale = options.end_scale_x;
    object.y_scale = options.end_scale_y;
    if (options.callback) {
        object.after(0, options.callback);
    }
}

// Lasts 300 ms and leaves the object at scale 1, whatever its scale was before.
Bounce press_bounce(Callback callback, std::string name) {
    return {.name = std::move(name),
            .times = {100, 50, 50, 50, 50},
            .scales = {1.2, 0.9, 1.1, 0.95, 1},
            .callback = std::move(callback)};
}

Bounce pop_in_bounce() {
    constexpr double next_to_nothing = 0.0001;
    return {.times = {100, 50, 50},
            .scales = {1.1, 0.95, 1},
            .start_scale_x = next_to_nothing,
            .start_scale_y = next_to_nothing};
}

}  // namespace fornelo
