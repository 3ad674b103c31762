#pragma once

#include <string>
#include <string_view>

#include "frame/frame.h"

namespace fornelo {

/// A request for the remote configuration has ended.
struct RemoteConfigEvent {
    static constexpr std::string_view name = "remote_config_event";
    enum class Status { refresh, error };

    Status status = Status::refresh;
    std::string info;  ///< With `error`: what went wrong.
    Json response;     ///< With `refresh`: the whole reply.
    Json settings;     ///< With `refresh`: the value of each remote setting that has one, by name.
};

/// Lets the maker's server change a few build settings, until the process ends.
class RemoteConfig : public Owner {
public:
    enum class Mode { remote, local };

    /// Sends nothing by itself. It writes into `settings`, the frame's own.
    RemoteConfig(const Frame& frame, Settings& settings) : frame_(frame), settings_(settings) {}

    /// Empty when no host is configured for the mode.
    std::string get_url() const;

    /// Only a debug build may choose `local`, a developer's machine.
    void set_mode(Mode mode);
    Mode mode() const { return mode_; }

    /// Asks the server, in place of a request that is still running.
    void get_config();

    /// Writes a reply's values into the settings and announces them.
    void parse_config(Json reply);

    void cancel_request() { download_request_.cancel(); }

private:
    void on_reply(const HttpReply& reply, Json config);
    void notify_error(std::string info);
    void notify(const RemoteConfigEvent& event);

    const Frame& frame_;
    Settings& settings_;
    Logger log_ = frame_.logger("LIB_REMOTE_CONFIG");
    std::string app_id_ = settings_.more_games_app_id;
    Mode mode_ = Mode::remote;
    TaskSlot download_request_;
};

constexpr std::string_view to_string(RemoteConfig::Mode mode) {
    return mode == RemoteConfig::Mode::local ? "local" : "remote";
}

}  // namespace fornelo
