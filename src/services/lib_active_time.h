#pragma once

#include <cstdint>
#include <optional>

#include "frame/frame.h"

namespace fornelo {

/// Adds up, across runs, how long the app has been in the foreground. This game does not use it.
class LibActiveTime : public Owner {
public:
    /// The record of "active_time.json", in milliseconds.
    struct Record {
        std::int64_t total = 0;
        std::int64_t session = 0;  ///< How much of this run `total` already holds.
    };

    /// Lends `get_active_time` to `utils` for as long as it lives.
    explicit LibActiveTime(const Frame& frame);
    ~LibActiveTime();

    /// True loads the record and saves it at each start, suspension and exit; false stops that.
    void start(bool listen);

    /// The total in whole units, which is also saved; 0 before `start`.
    std::int64_t get_active_time(TimeUnit unit = TimeUnit::milliseconds);

    /// Nothing before `start`.
    const std::optional<Record>& get_data() const { return record_; }

private:
    void load();
    void mark();

    const Frame& frame_;
    Logger log_ = frame_.logger("LIB_ACTIVE_TIME");
    std::optional<Record> record_;
    TaskSlot lifecycle_listener_;
};

}  // namespace fornelo
