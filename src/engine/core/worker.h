#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/task.h"

namespace fornelo {

/// Runs work off the frame, on a thread of its own, one piece at a time in the order given, and
/// then finishes each piece on the frame.
///
/// The work runs on the worker's thread: it may use only what it holds by value and objects that
/// are safe to use from any thread, and it may be destroyed on either thread. Its finishing
/// callback stays on the frame's thread: `update` calls it in a later frame than the one in which
/// the work was given, once the work is done, never after its task was cancelled or its owner
/// ended, and in the order in which the work was given (a paused one holds up no other). Work
/// whose task ends before it begins is never run.
class Worker {
public:
    using Work = std::function<void()>;

    explicit Worker(Errors& errors);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Work that has not begun is dropped; the piece under way is waited for.
    ~Worker();

    Task run(const Owner& owner, Work work, Callback done = {});

    /// The same, for a task that was made elsewhere: `done` is called only while it is active,
    /// and ends it.
    void run(const std::shared_ptr<TaskState>& task, Work work, Callback done);

    /// Lets go of a value on the worker's thread: a large tree takes a while to free.
    template <class Value>
    void dispose(Value value) {
        run(lifetime_,
            [kept = std::make_shared<Value>(std::move(value))]() mutable { kept.reset(); });
    }

    /// Finishes the work that is done. An exception from the work is reported here, in its place.
    void update();

    /// Blocks until the work given so far is done, for at most `limit` of real time. With it a run
    /// on a virtual clock gets its results in the same frame every time.
    void settle(std::chrono::milliseconds limit);

    /// Pieces given and not yet finished or dropped.
    std::size_t pending() const { return jobs_.size(); }

private:
    /// Shared by both threads, under `mutex_`.
    struct Piece {
        Work work;
        std::exception_ptr error;
        bool done = false;
    };

    /// Kept by the frame's thread.
    struct Job {
        std::shared_ptr<TaskState> task;
        std::shared_ptr<Piece> piece;
        Callback done;
        std::uint64_t given_in;  ///< The update before which it was given.
    };

    void serve(std::stop_token stop);
    bool is_done(const Job& job);

    Errors& errors_;
    Owner lifetime_;  ///< Of the work that belongs to nobody else.
    std::deque<Job> jobs_;
    std::uint64_t updates_ = 0;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Piece>> queue_;
    std::size_t unfinished_ = 0;
    std::jthread thread_;  ///< Started with the first piece of work.
};

}  // namespace fornelo
