#include "lib_ads/waterfall.h"

#include <algorithm>
#include <ranges>

#include "engine/io/json.h"

namespace fornelo {

Hook* Waterfall::at(int position) {
    return position >= 1 && position <= std::ssize(hooks) ? &hooks[position - 1] : nullptr;
}

int Waterfall::next_position() const {
    return counter < std::ssize(hooks) ? counter + 1 : 1;
}

Hook& Waterfall::move_to(int position) {
    counter = position;
    starting_id = starting_id.value_or(position);
    return hooks.at(position - 1);
}

bool Waterfall::advance() {
    if (ends_pass(next_position())) {
        starting_id.reset();
        return false;
    }
    move_to(next_position());
    return true;
}

std::optional<int> Waterfall::end_pass() {
    starting_id.reset();
    if (skipped.empty()) {
        return std::nullopt;
    }
    retrying_skipped = true;
    last_provider_shown.reset();
    const int position = skipped.front();
    skipped.pop_front();
    return position;
}

bool Waterfall::skip_same_provider() {
    const Hook* hook = current();
    if (!hook || !hook->fpe || hook->p != last_provider_shown) {
        return false;
    }
    skipped.push_back(counter);
    return true;
}

void Waterfall::note_answer(bool success, Seconds now) {
    listen_to.reset();
    if (Hook* hook = current()) {
        hook->success = success;
        hook->last_try = now;
    }
}

void Waterfall::note_show() {
    Hook* shown = current();
    if (!shown) {
        return;
    }
    last_provider_shown = shown->p;
    if (!retrying_skipped) {
        skipped.clear();
    }
    ++shown->displayed;
    for (Hook& hook : hooks) {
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
    last_provider_shown.reset();
    skipped.clear();
    retrying_skipped = false;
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
