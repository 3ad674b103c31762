#pragma once

#include <compare>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace fornelo {

enum class Directory { documents, temporary, resources };

/// What has been saved and is not yet on the disk, and the thread of its own that puts it there,
/// so that no caller waits for the disk. For each entry only the latest change is kept: a newer
/// one replaces an older that has not been begun.
class Saves {
public:
    struct Key {
        Directory directory = Directory::documents;
        std::string name;     ///< Its parts joined by "/".
        bool drafts = false;  ///< Clearing this folder of drafts, not a change of one entry.

        auto operator<=>(const Key&) const = default;
    };

    /// The new content, or none for a removal.
    using Change = std::optional<std::string>;

    /// Makes one change on the disk, on the thread of the saves.
    using Apply = std::function<void(const Key&, const Change&)>;

    explicit Saves(Apply apply) : apply_(std::move(apply)) {}
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;
    /// Makes what is pending, and then stops.
    ~Saves();

    void put(Key key, Change change);

    /// The latest change of the entry that is not yet wholly on the disk; none when the disk has
    /// the latest.
    std::optional<Change> find(const Key& key) const;

    /// The entries of this folder that are pending, each with whether it is a removal.
    std::vector<std::pair<std::string, bool>> in_folder(Directory directory,
                                                        const std::string& folder) const;

    /// Blocks until all that was put so far is on the disk.
    void flush();

private:
    void serve(std::stop_token stop);

    const Apply apply_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Key> order_;  ///< Each pending key once, the oldest first.
    std::map<Key, Change> pending_;
    std::optional<std::pair<Key, Change>> applying_;  ///< Taken from `pending_`, under way.
    std::jthread thread_;  ///< Started with the first change. Last, to go first.
};

}  // namespace fornelo
