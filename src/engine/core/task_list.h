#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace fornelo {

/// The entries of one kind of task, oldest first. `Entry` derives from TaskState.
template <class Entry>
class TaskList {
public:
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Task add(const Owner& owner, Entry entry) {
        if (entries_.size() == entries_.capacity()) {
            drop_ended();
        }
        entry.owner = owner.lifetime();
        entries_.push_back(std::make_shared<Entry>(std::move(entry)));
        return Task(entries_.back());
    }

    /// A copy to walk over: callbacks may then add to the list, or destroy it. Each entry must
    /// still be asked whether it is active when its turn comes.
    Entries pass() {
        drop_ended();
        return entries_;
    }

    std::size_t count() const {
        return std::ranges::count_if(entries_, [](const auto& entry) { return entry->active(); });
    }

private:
    void drop_ended() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->active(); });
    }

    Entries entries_;
};

}  // namespace fornelo
