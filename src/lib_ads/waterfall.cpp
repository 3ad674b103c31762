/*
 * Holds one ad unit's hooks and a 1-based counter that names the one in play, with 0 for none. A
 * Pass moves the counter through `put_in_play`; answers and shows are then written to the hook it
 * points at. `replace` starts afresh with new hooks, whereas `reset_roadmap` keeps them and their
 * answers.
 */
#include "lib_ads/waterfall.h"

#include <algorithm>
#include <ranges>

#include "engine/io/json.h"

namespace fornelo {

void Waterfall::replace(std::vector<Hook> new_hooks) {
    hooks = std::move(new_hooks);
    counter = 0;
    listen_to.reset();
    // Tells a Pass that its stored positions belong to the old hooks.
    ++generation_;
}

Hook* Waterfall::at(int position) {
    return position >= 1 && position <= std::ssize(hooks) ? &hooks[position - 1] : nullptr;
}

Hook& Waterfall::put_in_play(int position) {
    counter = position;
    // Throws `std::out_of_range` for a position outside 1 to the number of hooks, whereas `at`
    // gives null.
    return hooks.at(position - 1);
}

void Waterfall::note_answer(bool success, Seconds now) {
    listen_to.reset();
    if (Hook* hook = current()) {
        hook->success = success;
        hook->last_try = now;
    }
}

void Waterfall::count_show() {
    Hook* shown = current();
    if (!shown) {
        return;
    }
    ++shown->displayed;
    for (Hook& hook : hooks) {
        // Hooks that share a `mid` share one count: if the shown one goes from 2 to 3, the whole
        // group stands at 3. Without a `mid`, a hook counts alone.
        if (shown->mid && hook.mid == shown->mid) {
            hook.displayed = shown->displayed;
        }
    }
    counter = 0;
}

bool Waterfall::any_at_cap() const {
    return std::ranges::any_of(hooks, is_at_cap);
}

void Waterfall::clear_displays() {
    for (Hook& hook : hooks) {
        hook.displayed = 0;
    }
}

void Waterfall::reset_roadmap() {
    clear_displays();
    counter = 0;
    listen_to.reset();
}

Json Waterfall::describe() const {
    constexpr std::size_t hooks_described = 20;

    Json list = Json::array();
    for (const Hook& hook : hooks | std::views::take(hooks_described)) {
        list.push_back({{"p", hook.p},
                        {"pid", json::or_null(hook.pid)},
                        {"pr", hook.pr},
                        {"cap", hook.cap},
                        {"displayed", hook.displayed},
                        {"success", hook.success}});
    }
    return {{"counter", counter}, {"hook_count", hooks.size()}, {"hooks", std::move(list)}};
}

}  // namespace fornelo
