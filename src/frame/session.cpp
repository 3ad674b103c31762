/*
 * Moves the user's record between its table file and the public fields. load keeps the whole file
 * in stored_, and record lays the current fields over a copy of it, which is what save writes. So
 * load must come before save, or the defaults would replace the stored values and unknown keys
 * would be lost.
 */
#include "frame/session.h"

namespace fornelo {
namespace {

// Both load and record walk this table, so a flag missing here is neither read nor written.
constexpr std::pair<const char*, Flag Session::*> flags[] = {
    {"notifications", &Session::notifications},
    {"notifications_alert_shown", &Session::notifications_alert_shown},
    {"notifications_was_requested", &Session::notifications_was_requested},
    {"adid_removed", &Session::adid_removed},
};

template <class Whole>
std::optional<Whole> stored_number(const Json& value) {
    return value.is_number() ? json::to_whole<Whole>(value) : std::nullopt;
}

template <class T>
void put(Json& record, const char* key, const std::optional<T>& value) {
    if (value) {
        record[key] = *value;
    } else {
        // The record starts as a copy of the file, so without the erase an emptied field would
        // come back with its old value.
        record.erase(key);
    }
}

}  // namespace

Session::Session(Runtime& runtime, const Settings& settings)
    : clock_(runtime.clock),
      settings_(settings),
      tables_(runtime.files),
      log_(runtime, settings, "MAIN") {}

void Session::load() {
    const Json file = tables_.loadTable(settings_.session_data_file);
    stored_ = json::members(file);

    const auto stored_music = json::as_bool(json::member(file, "music"));
    const auto stored_sound = json::as_bool(json::member(file, "sound"));
    const auto stored_first_run = stored_number<Seconds>(json::member(file, "first_run"));
    music = stored_music.value_or(true);
    sound = stored_sound.value_or(true);
    first_run = stored_first_run.value_or(clock_.now());
    first_day_rate = stored_number<int>(json::member(file, "first_day_rate"));
    for (const auto& [key, flag] : flags) {
        this->*flag = json::as_bool(json::member(file, key));
    }

    // Without this save, a first_run taken from the clock would start anew at the next launch.
    if (!stored_music.has_value() || !stored_sound.has_value() || !stored_first_run.has_value()) {
        save();
    }
    log_.print_r(record());
}

void Session::save() {
    tables_.saveTable(record(), settings_.session_data_file);
}

bool Session::coppa_is_false() const {
    // Looks at the file as last loaded; save does not update stored_.
    return json::to_text(json::member(stored_, "coppa")) == "false";
}

Json Session::record() const {
    Json record = stored_;
    record["music"] = music;
    record["sound"] = sound;
    record["first_run"] = first_run;
    put(record, "first_day_rate", first_day_rate);
    for (const auto& [key, flag] : flags) {
        put(record, key, (this->*flag).optional());
    }
    return record;
}

}  // namespace fornelo
