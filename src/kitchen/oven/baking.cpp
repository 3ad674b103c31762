#include "kitchen/oven/baking.h"

namespace fornelo {
namespace {

using Phases = std::vector<Handle<Image>>;

// Bounds the number of tweens, however much lies on the pizza.
constexpr std::size_t max_fading_toppings = 100;

constexpr Millis baked_delay = 100;

void show_baked(const Phases& phases) {
    for (const auto& phase : phases) {
        phase->alpha = 0;
    }
    phases.back()->alpha = 1;
}

/// Each phase fades in over those before it, which stay until the end so that nothing shows
/// through.
void fade_in(const Phases& phases, std::size_t phase, Millis time, const Callback& then) {
    if (phase == phases.size()) {
        show_baked(phases);
        if (then) {
            then();
        }
        return;
    }
    phases[phase]->tween(
        {.time = time, .alpha = 1, .on_complete = [=] { fade_in(phases, phase + 1, time, then); }});
}

}  // namespace

void bake_items(Pizza& pizza, Millis bake_time, Callback on_baked) {
    pizza.add_dough_phases();

    std::vector<const Phases*> batches;
    for (const PlacedItem& item : pizza.placed_items()) {
        if (item.phases.size() > 1) {
            batches.push_back(&item.phases);
        }
    }
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const Phases& phases = *batches[batch];
        const bool is_dough = batch == 0;
        const Millis phase_time = bake_time / static_cast<double>(phases.size() - 1);
        if (is_dough) {
            const Handle<Image> baked = phases.back();
            fade_in(phases, 1, phase_time,
                    [baked, on_baked] { baked->after(baked_delay, on_baked); });
        } else if (batch + max_fading_toppings >= batches.size()) {
            fade_in(phases, 1, phase_time, {});
        } else {
            show_baked(phases);
        }
    }
}

}  // namespace fornelo
