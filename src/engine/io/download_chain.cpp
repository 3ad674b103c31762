/*
 * Walks a list of downloads, skipping files that exist and fetching the others one by one. advance
 * finds the next missing file and request asks for it, at once or after a delay; on_reply then
 * reports and goes back to advance. The timer and the request belong to the run, so they end with
 * it.
 */
#include "engine/io/download_chain.h"

namespace fornelo {

void DownloadChain::start(Job job) {
    run_ = std::make_unique<Run>();
    run_->job = std::make_shared<const Job>(std::move(job));
    advance();
}

void DownloadChain::advance() {
    // A callback may end the run: the copy keeps it alive while it is being called.
    const auto job = run_->job;
    const Lifetime run = run_->lifetime();
    std::size_t& next = run_->next;
    while (next < job->downloads.size() && runtime_.files.exists(job->downloads[next].filename)) {
        ++next;
    }
    if (next == job->downloads.size()) {
        // The run is cleared before the callback, which may start a new job that a later cancel
        // would destroy.
        cancel();
        if (job->on_finished) {
            job->on_finished();
        }
        return;
    }
    if (job->on_next) {
        job->on_next(next);
    }
    // The callback may have destroyed the chain itself, so only locals are touched until this
    // check.
    if (!run.alive()) {
        return;
    }
    if (job->delay > 0) {
        runtime_.timers.after(*run_, job->delay, [this] { request(); });
    } else {
        request();
    }
}

void DownloadChain::request() {
    runtime_.network.download(
        *run_, run_->job->downloads[run_->next],
        [this](const HttpReply& reply, bool stored) { on_reply(reply, stored); });
}

void DownloadChain::on_reply(const HttpReply& reply, bool stored) {
    const auto job = run_->job;
    const Lifetime run = run_->lifetime();
    // The index moves on before any callback; the reference stays valid because the local job
    // holds the list.
    const Download& download = job->downloads[run_->next++];
    if (!stored) {
        cancel();
        if (job->on_failed) {
            job->on_failed(download, reply);
        }
        return;
    }
    if (job->on_stored) {
        job->on_stored(download);
    }
    if (run.alive()) {
        advance();
    }
}

}  // namespace fornelo
