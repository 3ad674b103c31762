#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace fornelo {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    /// Gets the pressed button, counted from 1, or 0 when the alert was closed in another way.
    std::function<void(int index)> on_close;
};

/// The system's modal alerts, one after the other. The host shows the current one and answers it.
class Alerts {
public:
    explicit Alerts(Errors& errors) : errors_(errors) {}

    /// The alert stays when its owner ends, but its answer is then dropped.
    void show(const Owner& owner, Alert alert);

    /// Null when no alert is open.
    const Alert* current() const;
    void answer(int index);

    /// The current alert is another one, or none.
    Signal<> changed;

    /// An alert has closed and its listener has run.
    Signal<> closed;

private:
    struct Entry {
        Lifetime owner;
        Alert alert;
    };

    Errors& errors_;
    std::deque<Entry> queue_;
};

}  // namespace fornelo
