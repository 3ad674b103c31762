/*
 * Keeps single and repeating timers in one list. update first collects those that are due, then
 * fires them by due time, each with the timeline's start time set back towards that moment.
 */
#include "engine/time/timers.h"

namespace fornelo {

Task Timers::after(const Owner& owner, Millis delay, Callback callback) {
    return add(owner, delay, false, std::move(callback));
}

Task Timers::every(const Owner& owner, Millis interval, Callback callback) {
    return add(owner, interval, true, std::move(callback));
}

Task Timers::add(const Owner& owner, Millis interval, bool repeats, Callback callback) {
    interval = std::max(0.0, interval);
    const Millis due = timeline_.start_time() + interval;
    return timers_.add(owner, {{}, std::move(callback), due, interval, repeats, timeline_.frame()});
}

void Timers::update() {
    TaskList<Entry>::Entries due;
    for (const auto& timer : timers_.pass()) {
        if (timer->made_in_frame == timeline_.frame()) {
            continue;
        }
        if (timer->paused) {
            // The due time moves along with the clock, so a paused timer keeps the wait it had
            // left.
            timer->due += timeline_.frame_time();
        } else if (timeline_.has_reached(timer->due)) {
            due.push_back(timer);
        }
    }
    std::ranges::stable_sort(due, {}, &Entry::due);
    for (const auto& timer : due) {
        // Asked again, since a callback earlier in this loop may have cancelled or paused it.
        if (timer->active() && !timer->paused) {
            fire(*timer);
        }
    }
}

void Timers::fire(Entry& timer) {
    timer.ended = !timer.repeats;
    timeline_.run_as_of(timer.due, [&] {
        // Counted from the due time: due at 200, fired at 210 in a 16 ms frame, an interval of 100
        // gives 300, not 310.
        timer.due = timeline_.start_time() + timer.interval;
        errors_.guard("timer", timer.callback);
    });
}

}  // namespace fornelo
