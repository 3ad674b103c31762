#pragma once

#include <optional>

#include "engine/io/json.h"
#include "frame/logger.h"
#include "frame/table_files.h"

namespace fornelo {

/// What the app remembers of its user. Change a field, then call `save`.
class Session {
public:
    Session(Runtime& runtime, const Settings& settings);

    /// Reads the file. Where it lacks `music`, `sound` or `first_run`, it is written with them.
    void load();

    /// Writes the whole record. After a failure the next save carries the change.
    void save();

    /// Whether the stored `coppa` reads "false". The app itself never writes it.
    bool coppa_is_false() const;

    bool music = true;
    bool sound = true;
    Seconds first_run = 0;
    std::optional<int> first_day_rate;  ///< 1 once the first day's rate prompt was granted.
    Flag notifications;
    Flag notifications_alert_shown;
    Flag notifications_was_requested;
    Flag adid_removed;

private:
    Json record() const;

    const Clock& clock_;
    const Settings& settings_;
    TableFiles tables_;
    Logger log_;

    // The file as it was read, so that keys which this version does not know are written back.
    Json stored_ = Json::object();
};

}  // namespace fornelo
