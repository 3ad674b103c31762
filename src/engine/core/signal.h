#pragma once

#include <functional>

#include "engine/core/task_list.h"

namespace fornelo {

/// A list of listeners, called at once and oldest first. A listener may add and remove listeners,
/// or destroy the signal; one that is added during a call hears only the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Task listen(const Owner& owner, Listener listener) {
        return listeners_.add(owner, {{}, std::move(listener)});
    }

    void emit(Args... args) {
        for (const auto& entry : listeners_.pass()) {
            if (entry->active() && !entry->paused) {
                entry->listener(args...);
            }
        }
    }

    std::size_t count() const { return listeners_.count(); }

private:
    struct Entry : TaskState {
        Listener listener;
    };

    TaskList<Entry> listeners_;
};

/// Listeners of an input event, asked newest first until one answers true and so consumes it.
template <class Event>
class InputSignal {
public:
    using Listener = std::function<bool(const Event&)>;

    Task listen(const Owner& owner, Listener listener) {
        return listeners_.add(owner, {{}, std::move(listener)});
    }

    bool emit(const Event& event) {
        const auto entries = listeners_.pass();
        return std::any_of(entries.rbegin(), entries.rend(), [&](const auto& entry) {
            return entry->active() && !entry->paused && entry->listener(event);
        });
    }

    std::size_t count() const { return listeners_.count(); }

private:
    struct Entry : TaskState {
        Listener listener;
    };

    TaskList<Entry> listeners_;
};

}  // namespace fornelo
