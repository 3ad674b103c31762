/*
 * Fetches a JSON reply from the configured host, writes the values it recognises into the shared
 * `Settings` and announces the outcome as an event. `get_config` builds the address and has the
 * body parsed, and `on_reply` lets only a good status with `success` set through to
 * `parse_config`. Two constant tables pair each server key with the setting it changes, so another
 * value of either kind needs just a new entry.
 */
#include "services/lib_remote_config.h"

namespace fornelo {
namespace {

/// On exactly when the server sends 1 or "1".
struct RemoteSwitch {
    const char* name;
    const char* server_key;
    Flag Settings::*setting;
};

/// Seconds after the first start. After a reply it always has a value.
struct RemoteDelay {
    const char* name;
    const char* server_key;
    std::optional<double> Settings::*setting;
    std::optional<double> Settings::*when_unreadable;
};

constexpr RemoteSwitch remote_switches[] = {
    {"rateDialog", "rd", &Settings::rateDialog},
    {"more_mivora_games", "mg", &Settings::more_mivora_games},
    {"show_crosspromo_icon", "xp", &Settings::show_crosspromo_icon},
};

constexpr RemoteDelay remote_delays[] = {
    {"fo_delay_notification", "fod_not", &Settings::fo_delay_notification,
     &Settings::fo_delay_notification_default_value},
    {"fo_delay_banner", "fod_ban", &Settings::fo_delay_banner,
     &Settings::fo_delay_banner_default_value},
    {"fo_delay_interstitial", "fod_int", &Settings::fo_delay_interstitial,
     &Settings::fo_delay_interstitial_default_value},
};

// A key that is missing or null leaves the setting as it was. The answer is the value now in
// force, or null for an unset flag, which `without_nulls` later drops from the event.
Json take_value(const RemoteSwitch& entry, const Json& reply, Settings& settings) {
    Flag& setting = settings.*entry.setting;
    if (const Json& value = json::member(reply, entry.server_key); !value.is_null()) {
        setting = json::to_text(value) == "1";
    }
    return json::or_null(setting.optional());
}

Json take_value(const RemoteDelay& entry, const Json& reply, Settings& settings) {
    std::optional<double>& setting = settings.*entry.setting;
    // A number is taken, a present but unreadable value gives the default, and a missing one keeps
    // the current delay. With 30 in force and a default of 60, these last two give 60 and 30. What
    // is still empty becomes 0 below, so the dereference always finds a value.
    if (const Json& value = json::member(reply, entry.server_key); !value.is_null()) {
        const auto number = json::to_number(value);
        setting = number ? number : settings.*entry.when_unreadable;
    }
    setting = setting.value_or(0);
    return *setting;
}

}  // namespace

std::string RemoteConfig::get_url() const {
    const bool local = mode_ == Mode::local;
    const std::string& host = local ? settings_.local_server_host : settings_.server_host;
    if (host.empty()) {
        log_("FATAL ERROR: bad mode");
        return {};
    }
    const DeviceInfo& device = frame_.device();
    // `:d` prints the flag as 1 or 0 instead of true or false.
    return fmt::format("{}{}/c/mivora_rc.php?a={}&s={}&v={}&vs={}&b={}&as={:d}",
                       local ? "http://" : settings_.network_mode, host, app_id_,
                       settings_.targetPlatform, settings_.app_version, device.app_version_string,
                       device.build, frame_.session.coppa_is_false());
}

void RemoteConfig::set_mode(Mode mode) {
    mode_ = settings_.debug ? mode : Mode::remote;
    log_("mode set to: {}", to_string(mode_));
}

void RemoteConfig::get_config() {
    // Cancelled before the address is tested, so an older request ends even when no new one can be
    // sent.
    cancel_request();
    const std::string url = get_url();
    if (url.empty()) {
        log_("get_config: missing url");
        return;
    }
    download_request_ = frame_.runtime.network.get(
        *this, url,
        [](const HttpReply& reply, std::stop_token stop) {
            // Captures nothing and so touches no member, whichever thread it runs on. A bad status
            // and an unreadable body both give null, which is why `on_reply` tests the status
            // again.
            return reply.ok() ? json::parse(reply.response, stop).value_or(Json()) : Json();
        },
        [this](const HttpReply& reply, Json& config) { on_reply(reply, std::move(config)); });
}

void RemoteConfig::parse_config(Json reply) {
    if (!reply.is_structured()) {
        notify_error("parse_config: bad config data");
        return;
    }
    Json::object_t values;
    // Visits entries the reply lacks as well, so the event carries the values in force and not
    // just the changes.
    for (const RemoteSwitch& entry : remote_switches) {
        values[entry.name] = take_value(entry, reply, settings_);
    }
    for (const RemoteDelay& entry : remote_delays) {
        values[entry.name] = take_value(entry, reply, settings_);
    }
    RemoteConfigEvent event{.response = std::move(reply),
                            .settings = json::without_nulls(std::move(values))};
    notify(event);
    // Must follow `notify`, because the move takes away the reply that listeners read through the
    // event.
    frame_.runtime.worker.dispose(std::move(event.response));
}

void RemoteConfig::on_reply(const HttpReply& reply, Json config) {
    if (!reply.ok()) {
        notify_error(reply.isError ? reply.response
                                   : fmt::format("bad response code: {}", reply.status));
        return;
    }
    log_.print_r(config);
    if (json::is_set(json::member(config, "success"))) {
        parse_config(std::move(config));
    } else {
        notify_error("unsuccessful config response");
    }
}

void RemoteConfig::notify_error(std::string info) {
    log_("{}", info);
    notify({.status = RemoteConfigEvent::Status::error, .info = std::move(info)});
}

void RemoteConfig::notify(const RemoteConfigEvent& event) {
    frame_.runtime.events.dispatch(event);
}

}  // namespace fornelo
