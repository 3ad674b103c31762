#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/lifetime.h"

namespace fornelo {

using Callback = std::function<void()>;

/// The part of a timer, tween, listener or request that its Task controls.
struct TaskState {
    Lifetime owner;
    bool ended = false;
    bool paused = false;

    bool active() const { return !ended && owner.alive(); }
};

/// Controls a timer, tween, listener or request. Dropping it leaves the work running, and every
/// call is harmless once the work has ended.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<TaskState>& state) : state_(state) {}

    /// False from the moment when its last callback begins.
    bool active() const;
    void cancel() const;

    /// A paused timer or tween stands still; a paused listener hears nothing.
    void pause() const;
    void resume() const;

private:
    std::weak_ptr<TaskState> state_;
};

/// Holds at most one task: putting in a new one cancels the one before, and so does destruction.
class TaskSlot : public Task {
public:
    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { cancel(); }

    TaskSlot& operator=(const Task& task);
};

}  // namespace fornelo
