#include "engine/core/worker.h"

namespace fornelo {

Worker::Worker(Errors& errors) : errors_(errors) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        queue_.clear();
    }
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

Task Worker::run(const Owner& owner, Work work, Callback done) {
    const auto task = std::make_shared<TaskState>();
    task->owner = owner.lifetime();
    run(task, std::move(work), std::move(done));
    return Task(task);
}

void Worker::run(const std::shared_ptr<TaskState>& task, Work work, Callback done) {
    const auto piece = std::make_shared<Piece>(std::move(work));
    jobs_.push_back({task, piece, std::move(done), updates_});
    const std::scoped_lock lock(mutex_);
    queue_.push_back(piece);
    ++unfinished_;
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }
    wake_.notify_one();
}

void Worker::update() {
    ++updates_;
    // A callback may give more work, which goes to the back and waits for the next update.
    for (std::size_t index = 0; index < jobs_.size();) {
        Job& job = jobs_[index];
        if (!job.task->active()) {
            const std::scoped_lock lock(mutex_);
            job.piece->work = nullptr;
            jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (job.task->paused) {
            ++index;
        } else if (job.given_in == updates_ || !is_done(job)) {
            return;
        } else {
            const Job finished = std::move(job);
            jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
            finished.task->ended = true;
            errors_.guard("worker", [&] {
                if (finished.piece->error) {
                    std::rethrow_exception(finished.piece->error);
                }
                if (finished.done) {
                    finished.done();
                }
            });
        }
    }
}

void Worker::settle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    finished_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

bool Worker::is_done(const Job& job) {
    const std::scoped_lock lock(mutex_);
    return job.piece->done;
}

void Worker::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const std::shared_ptr<Piece> piece = std::move(queue_.front());
        queue_.pop_front();
        Work work = std::move(piece->work);
        lock.unlock();
        std::exception_ptr error;
        try {
            if (work) {
                work();
            }
        } catch (...) {
            error = std::current_exception();
        }
        work = nullptr;
        lock.lock();
        piece->error = error;
        piece->done = true;
        --unfinished_;
        finished_.notify_all();
    }
}

}  // namespace fornelo
