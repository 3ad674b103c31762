/*
 * Each call locks a weak pointer to the shared state and does nothing once that is gone.
 * Cancelling only sets a flag, which the holder of the work must check.
 */
#include "engine/core/task.h"

namespace fornelo {

bool Task::active() const {
    const auto state = state_.lock();
    return state && state->active();
}

void Task::cancel() const {
    if (const auto state = state_.lock()) {
        state->ended = true;
    }
}

void Task::pause() const {
    if (const auto state = state_.lock()) {
        state->paused = true;
    }
}

void Task::resume() const {
    if (const auto state = state_.lock()) {
        state->paused = false;
    }
}

TaskSlot& TaskSlot::operator=(const Task& task) {
    // Must come first, while the base still points to the old task.
    cancel();
    Task::operator=(task);
    return *this;
}

}  // namespace fornelo
