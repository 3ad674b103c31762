#pragma once

#include "engine/core/errors.h"
#include "engine/core/task_list.h"
#include "engine/time/timeline.h"

namespace fornelo {

/// Calls back later. A timer never fires in the frame that made it, not even one of 0 ms.
class Timers {
public:
    Timers(Timeline& timeline, Errors& errors) : timeline_(timeline), errors_(errors) {}

    Task after(const Owner& owner, Millis delay, Callback callback);

    /// Repeats until it is cancelled, at most once a frame.
    Task every(const Owner& owner, Millis interval, Callback callback);

    /// Fires what is due, the earliest first.
    void update();

    std::size_t count() const { return timers_.count(); }

private:
    struct Entry : TaskState {
        Callback callback;
        Millis due;
        Millis interval;
        bool repeats;
        std::uint64_t made_in_frame;
    };

    Task add(const Owner& owner, Millis interval, bool repeats, Callback callback);
    void fire(Entry& timer);

    Timeline& timeline_;
    Errors& errors_;
    TaskList<Entry> timers_;
};

}  // namespace fornelo
