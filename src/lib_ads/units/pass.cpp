/*
 * Remembers where a round of the waterfall began, so that a unit can tell when it has come back
 * there. Units without skipped hooks just call `advance`; others test `ends_at(next_position())`,
 * call `end` when that is true, and pass the position they get to `move_to`. What a pass has seen
 * lives in a Course that is valid for one waterfall generation.
 */
#include "lib_ads/units/pass.h"

namespace fornelo {

int Pass::next_position() const {
    const int position = waterfall_.position();
    return position < std::ssize(waterfall_.hooks) ? position + 1 : 1;
}

Hook& Pass::move_to(int position) {
    // Only the first move sets the start. With three hooks and a start at 3, the pass visits 3, 1
    // and 2, and ends when 3 comes up again.
    course().starting_id = course().starting_id.value_or(position);
    return waterfall_.put_in_play(position);
}

bool Pass::ends_at(int position) const {
    return position == course().starting_id || course().retrying_skipped;
}

bool Pass::advance() {
    if (ends_at(next_position())) {
        stop();
        return false;
    }
    move_to(next_position());
    return true;
}

std::optional<int> Pass::end() {
    stop();
    Course& now = course();
    if (now.skipped.empty()) {
        return std::nullopt;
    }
    now.retrying_skipped = true;
    // Without this reset, `skip_same_provider` could set the same hook aside again and again, and
    // the retries would not end.
    now.last_provider_shown.reset();
    const int position = now.skipped.front();
    now.skipped.pop_front();
    return position;
}

void Pass::start_over() {
    waterfall_.leave();
    stop();
}

bool Pass::skip_same_provider() {
    const Hook* hook = waterfall_.current();
    if (!hook || !hook->fpe || hook->p != course().last_provider_shown) {
        return false;
    }
    course().skipped.push_back(waterfall_.position());
    return true;
}

void Pass::note_show() {
    const Hook* shown = waterfall_.current();
    if (!shown) {
        return;
    }
    course().last_provider_shown = shown->p;
    if (!course().retrying_skipped) {
        course().skipped.clear();
    }
    waterfall_.count_show();
}

void Pass::reset_loop() {
    waterfall_.reset_roadmap();
    clear();
}

Pass::Course& Pass::course() {
    if (generation_ != waterfall_.generation()) {
        generation_ = waterfall_.generation();
        course_ = {};
    }
    return course_;
}

const Pass::Course& Pass::course() const {
    // A const call can't reset `course_`, so a stale one reads as empty.
    static const Course none;
    return generation_ == waterfall_.generation() ? course_ : none;
}

}  // namespace fornelo
