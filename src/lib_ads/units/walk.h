#pragma once

#include <utility>

#include "engine/core/task.h"

namespace fornelo {

/// Runs the steps of a walk one after the other, never one inside the other, so that neither a long
/// waterfall nor answers that come inside the load call can exhaust the stack.
class Walk {
public:
    /// Takes the step now or, when called during a step, as soon as that has returned.
    void take(Callback step) {
        next_ = std::move(step);
        if (walking_) {
            return;
        }
        const Walking walking(walking_);
        while (next_) {
            std::exchange(next_, nullptr)();
        }
    }

    /// Drops the step that waits for its turn.
    void stop() { next_ = nullptr; }

private:
    struct Walking {
        explicit Walking(bool& flag) : flag_(flag) { flag_ = true; }
        ~Walking() { flag_ = false; }
        bool& flag_;
    };

    Callback next_;
    bool walking_ = false;
};

}  // namespace fornelo
