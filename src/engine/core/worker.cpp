/*
 * Runs work on a few threads and hands the results back on the thread that calls update(), in the
 * order in which the jobs were given. The job list belongs to that calling thread and is used
 * without a lock; the mutex guards the queue, the counters and the begun and done flags of each
 * piece. A job passes from run() through the queue to serve(), and finish_ready() then completes
 * it.
 */
#include "engine/core/worker.h"

#include <algorithm>

namespace fornelo {

Worker::Worker(Errors& errors, std::size_t threads)
    : errors_(errors), most_threads_(std::max<std::size_t>(1, threads)) {}

// The queue is emptied first, because a stopped thread goes on serving while it finds work there.
// All stops are requested before the clear() that joins, so the threads wind down side by side.
Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        queue_.clear();
    }
    for (const Job& job : jobs_) {
        job.piece->stop.request_stop();
    }
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
    threads_.clear();
}

Task Worker::run(const Owner& owner, Work work, Callback done) {
    const auto task = std::make_shared<TaskState>();
    task->owner = owner.lifetime();
    run(task, std::move(work), std::move(done));
    return Task(task);
}

void Worker::run(const std::shared_ptr<TaskState>& task, Work work, Callback done) {
    const auto piece = std::make_shared<Piece>();
    piece->work = std::move(work);
    const int held = most_held_ > 0 ? std::uniform_int_distribution(0, most_held_)(holds_) : 0;
    // Never ready before the next frame: given at update 4 with a hold of 2, the job is ready at
    // update 7.
    jobs_.push_back({task, piece, std::move(done), updates_ + 1 + std::uint64_t(held)});
    try {
        const std::scoped_lock lock(mutex_);
        queue(piece);
    } catch (...) {
        // A job that no thread will ever take would hold up every later one.
        jobs_.pop_back();
        throw;
    }
}

// The caller holds the mutex. The thread is started before anything is counted, so a failure to
// start one leaves the queue and the counter as they were.
void Worker::queue(const std::shared_ptr<Piece>& piece) {
    if (idle_ == 0 && threads_.size() < most_threads_) {
        threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
    }
    queue_.push_back(piece);
    ++unfinished_;
    wake_.notify_one();
}

void Worker::update() {
    begin_frame();
    finish_ready();
}

void Worker::begin_frame() {
    ++updates_;
}

void Worker::finish_ready() {
    drop_ended();
    // A callback may give more work, which goes to the back and waits for the next update.
    for (std::size_t index = 0; index < jobs_.size();) {
        Job& job = jobs_[index];
        if (!job.task->active()) {
            // Ended by a callback of this walk.
            {
                const std::scoped_lock lock(mutex_);
                drop(*job.piece);
            }
            jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (job.task->paused) {
            // A paused job is stepped over and does not hold up the later ones, unlike an
            // unfinished one, which ends the walk to keep the order.
            ++index;
        } else if (job.ready_at > updates_ || !is_done(job)) {
            return;
        } else {
            // Moved out before the call, since the callback may add jobs and so move the list's
            // elements.
            Job finished = std::move(job);
            jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
            complete(std::move(finished));
        }
    }
}

// Completes one job now, whatever its turn, hold or pause. Work that no thread has begun runs
// right here; otherwise this blocks until its thread is done.
void Worker::finish(const std::shared_ptr<TaskState>& task) {
    const auto job = std::ranges::find(jobs_, task, &Job::task);
    if (job == jobs_.end()) {
        return;
    }
    if (!task->active()) {
        cancel(task);
        return;
    }
    const std::shared_ptr<Piece> piece = job->piece;
    std::unique_lock lock(mutex_);
    if (!piece->begun) {
        std::erase(queue_, piece);
        run_here(*piece, lock);
    }
    finished_.wait(lock, [&] { return piece->done; });
    lock.unlock();
    // A copy, for an update may be walking the list: it takes the ended job out.
    complete(*job);
}

void Worker::cancel(const std::shared_ptr<TaskState>& task) {
    task->ended = true;
    const auto job = std::ranges::find(jobs_, task, &Job::task);
    // Left in the list, which an update may be walking: the next walk takes it out.
    if (job != jobs_.end()) {
        const std::scoped_lock lock(mutex_);
        drop(*job->piece);
    }
}

// Waits for the work only and calls no callbacks. It gives up silently at the limit.
void Worker::settle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    finished_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

void Worker::hold_results(std::uint64_t seed, int most) {
    holds_.seed(seed);
    most_held_ = most;
}

bool Worker::is_done(const Job& job) {
    const std::scoped_lock lock(mutex_);
    return job.piece->done;
}

void Worker::drop_ended() {
    const auto ended = [](const Job& job) { return !job.task->active(); };
    if (std::ranges::none_of(jobs_, ended)) {
        return;
    }
    const std::scoped_lock lock(mutex_);
    std::erase_if(jobs_, [&](const Job& job) {
        if (!ended(job)) {
            return false;
        }
        // Task::cancel and the end of an owner only mark the task, so this is where such work is
        // told to stop.
        drop(*job.piece);
        return true;
    });
}

// The caller holds the mutex. Work that has begun can only be asked to stop; otherwise it is
// released, but the piece stays queued, and a thread later takes it and counts it as finished.
void Worker::drop(Piece& piece) {
    piece.stop.request_stop();
    if (!piece.begun) {
        piece.work = nullptr;
    }
}

void Worker::complete(Job job) {
    // Set before the callback, which thus sees its own task as over. If the work threw, the error
    // is reported and the callback is not called.
    job.task->ended = true;
    errors_.guard("worker", [&] {
        if (job.piece->error) {
            std::rethrow_exception(job.piece->error);
        }
        if (job.done) {
            job.done();
        }
    });
}

// Called with the lock held and returns with it held, but the work runs unlocked.
void Worker::run_here(Piece& piece, std::unique_lock<std::mutex>& lock) {
    Work work = std::move(piece.work);
    piece.begun = true;
    lock.unlock();
    try {
        if (work) {
            work(piece.stop.get_token());
        }
    } catch (...) {
        piece.error = std::current_exception();
    }
    // Destroys what the work captured before done is set, and outside the lock.
    work = nullptr;
    lock.lock();
    piece.done = true;
    --unfinished_;
    finished_.notify_all();
}

void Worker::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    ++idle_;
    // After a stop request the wait returns whether the queue has work, so the loop ends once it
    // is empty.
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const std::shared_ptr<Piece> piece = std::move(queue_.front());
        queue_.pop_front();
        --idle_;
        run_here(*piece, lock);
        ++idle_;
    }
}

}  // namespace fornelo
