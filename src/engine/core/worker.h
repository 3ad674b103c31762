#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/task.h"

namespace fornelo {

/// Runs work off the frame, on threads of its own, in the order given, and then finishes each
/// piece on the frame.
///
/// The work runs on a worker's thread: it may use only what it holds by value and objects that
/// are safe to use from any thread, and it may be destroyed on either thread. Its finishing
/// callback stays on the frame's thread: `update` calls it in a later frame than the one in which
/// the work was given, once the work is done, never after its task was cancelled or its owner
/// ended, and in the order in which the work was given (a paused one holds up no other). Work
/// whose task has ended by an update before the work begins is never run; work under way is
/// asked to stop by its stop token. With more than one thread, pieces may run side by side, so
/// each must stand alone; their callbacks still come in order.
class Worker {
public:
    using Work = std::function<void(std::stop_token)>;

    explicit Worker(Errors& errors, std::size_t threads = 1);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Work that has not begun is dropped; the pieces under way are asked to stop, and waited for.
    ~Worker();

    /// When it throws (no memory, no thread), nothing was given and the worker is as it was.
    Task run(const Owner& owner, Work work, Callback done = {});

    /// The same, for a task that was made elsewhere: `done` is called only while it is active,
    /// and ends it.
    void run(const std::shared_ptr<TaskState>& task, Work work, Callback done);

    /// Lets go of a value on a worker's thread: a large tree takes a while to free.
    template <class Value>
    void dispose(Value value) {
        run(lifetime_, [kept = std::make_shared<Value>(std::move(value))](std::stop_token) mutable {
            kept.reset();
        });
    }

    /// Counts a frame, then finishes what is ready by it: `begin_frame` and `finish_ready`.
    void update();

    /// Counts a frame: what is given from now on is finished in a later one. Workers that all
    /// begin a frame before any finishes hand back in a later frame what one's callback gives
    /// another.
    void begin_frame();

    /// Finishes the work that is done and may be finished by the frame counted last, and drops
    /// the work whose task has ended. An exception from the work is reported here, in its place.
    void finish_ready();

    /// Finishes this task's work at once, out of turn, for what a frame can't be drawn without:
    /// it is run on this thread if it has not begun, or waited for. A task that has ended is
    /// dropped instead, as an update would drop it.
    void finish(const std::shared_ptr<TaskState>& task);

    /// Ends the task now: its work is never run if it has not begun, or asked to stop.
    void cancel(const std::shared_ptr<TaskState>& task);

    /// Blocks until the work given so far is done, for at most `limit` of real time. With it a run
    /// on a virtual clock gets its results in the same frame every time.
    void settle(std::chrono::milliseconds limit);

    /// From now on each piece is finished up to `most` updates later than it could be, by a
    /// number drawn from `seed`: what a slow device does, repeatably.
    void hold_results(std::uint64_t seed, int most);

    /// Pieces given and not yet finished or dropped.
    std::size_t pending() const { return jobs_.size(); }

private:
    /// Shared by the threads, under `mutex_`.
    struct Piece {
        Work work;
        std::stop_source stop;
        std::exception_ptr error;
        bool begun = false;
        bool done = false;
    };

    /// Kept by the frame's thread.
    struct Job {
        std::shared_ptr<TaskState> task;
        std::shared_ptr<Piece> piece;
        Callback done;
        std::uint64_t ready_at;  ///< The first update that may finish it.
    };

    void serve(std::stop_token stop);
    /// Runs a piece that has not begun, on this thread, with the lock let go meanwhile.
    void run_here(Piece& piece, std::unique_lock<std::mutex>& lock);
    /// Under the lock: hands the piece to a thread, starting one when none is idle.
    void queue(const std::shared_ptr<Piece>& piece);
    bool is_done(const Job& job);
    void drop_ended();
    /// Under the lock.
    static void drop(Piece& piece);
    /// By value: the callback may change the list.
    void complete(Job job);

    Errors& errors_;
    const std::size_t most_threads_;
    Owner lifetime_;  ///< Of the work that belongs to nobody else.
    std::deque<Job> jobs_;
    std::uint64_t updates_ = 0;
    std::mt19937_64 holds_;
    int most_held_ = 0;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Piece>> queue_;
    std::size_t unfinished_ = 0;
    std::size_t idle_ = 0;
    std::vector<std::jthread> threads_;  ///< Started as the work needs them. Last, to go first.
};

}  // namespace fornelo
