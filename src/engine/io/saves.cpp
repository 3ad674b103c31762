/*
 * Queues changes by key and applies them one at a time on a background thread. `put` fills the map
 * and the order, `serve` moves the oldest entry into `applying_` and works on it without the lock,
 * and the lookups consult both places, so a change stays visible until its attempt is over.
 */
#include "engine/io/saves.h"

namespace fornelo {

Saves::~Saves() {
    flush();
}

void Saves::put(Key key, Change change) {
    const std::scoped_lock lock(mutex_);
    // A key that is already pending gets the new content but keeps its place in the order, so each
    // key is queued once.
    const auto [entry, added] = pending_.insert_or_assign(key, std::move(change));
    if (added) {
        order_.push_back(std::move(key));
    }
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }
    wake_.notify_one();
}

std::optional<Saves::Change> Saves::find(const Key& key) const {
    const std::scoped_lock lock(mutex_);
    if (const auto found = pending_.find(key); found != pending_.end()) {
        return found->second;
    }
    if (applying_ && applying_->first == key) {
        return applying_->second;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, bool>> Saves::in_folder(Directory directory,
                                                           const std::string& folder) const {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    const auto inside = [&](const Key& key) {
        // For the folder "a/b" the prefix is "a/b/": "a/b/c" is inside, "a/b/c/d" is deeper and
        // left out.
        return !key.drafts && key.directory == directory && key.name.starts_with(prefix) &&
               key.name.find('/', prefix.size()) == std::string::npos;
    };
    std::map<std::string, bool> found;
    const std::scoped_lock lock(mutex_);
    // The change under way goes in first, so that a newer pending one for the same name overwrites
    // it.
    if (applying_ && inside(applying_->first)) {
        found[applying_->first.name.substr(prefix.size())] = !applying_->second;
    }
    for (const auto& [key, change] : pending_) {
        if (inside(key)) {
            found[key.name.substr(prefix.size())] = !change;
        }
    }
    return {found.begin(), found.end()};
}

void Saves::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return order_.empty() && !applying_; });
}

void Saves::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // On a stop request the wait still returns true while keys remain, so the queue is emptied
    // before the thread ends.
    while (wake_.wait(lock, stop, [this] { return !order_.empty(); })) {
        const auto taken = pending_.extract(order_.front());
        order_.pop_front();
        applying_.emplace(std::move(taken.key()), std::move(taken.mapped()));
        lock.unlock();
        try {
            // Read without the lock: only this thread changes `applying_`, and the others just
            // read it.
            apply_(applying_->first, applying_->second);
        } catch (...) {
            // Lost, as on a full disk: the next change of the entry may fare better.
        }
        lock.lock();
        applying_.reset();
        idle_.notify_all();
    }
}

}  // namespace fornelo
