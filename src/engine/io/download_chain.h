#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime.h"

namespace fornelo {

/// Fetches those files of a list that are missing, one at a time and in order. A file gets its
/// name only when it has come whole (see `Network::download`); the first failure ends the chain.
class DownloadChain {
public:
    /// Every callback is optional, and may restart, cancel or destroy the chain.
    struct Job {
        std::vector<Download> downloads;
        Millis delay = 0;  ///< Before each request.

        /// The download at this index is missing and comes next; called ahead of the delay.
        std::function<void(std::size_t index)> on_next;
        std::function<void(const Download&)> on_stored;
        std::function<void(const Download&, const HttpReply&)> on_failed;

        /// Every file is there. When none was missing, this is called from within `start`.
        Callback on_finished;
    };

    explicit DownloadChain(Runtime& runtime) : runtime_(runtime) {}

    /// Replaces the running job, of which nothing more is heard.
    void start(Job job);
    void cancel() { run_.reset(); }
    bool active() const { return run_ != nullptr; }

private:
    struct Run : Owner {
        std::shared_ptr<const Job> job;
        std::size_t next = 0;
    };

    void advance();
    void request();
    void on_reply(const HttpReply& reply, bool stored);

    Runtime& runtime_;
    std::unique_ptr<Run> run_;
};

}  // namespace fornelo
