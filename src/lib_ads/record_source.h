#pragma once

#include <optional>
#include <string>

#include "lib_ads/ad_record.h"
#include "lib_ads/mediation.h"

namespace fornelo {

/// Where the ad settings record comes from: the maker's server, the copy that was saved of its last
/// good answer, or the record that is built in.
class RecordSource : private Owner {
public:
    explicit RecordSource(Mediation& mediation) : ads_(mediation) {}

    /// Takes the saved record into use if it is valid, else the built-in one.
    void load_settings();

    /// Whether the record's own hours have passed since the server last answered.
    bool should_update_settings() const;

    /// Asks the server, takes a good answer into use, and calls back whatever came of it. It
    /// replaces a request that is still open.
    void get_remote_settings(Callback done);
    void cancel_request() { request_.cancel(); }

    /// The record in use, or nothing when it is not valid.
    std::optional<ParsedRecord> parse();

    /// The record's minimum time between ads.
    std::optional<double> tba() const { return json::to_number(json::member(settings_, "tba")); }

    const std::string& get_settings_version() const { return version_; }

private:
    /// What the worker makes of the server's answer. A valid record is saved there too.
    struct Answer {
        Json record;
        bool valid = false;
        ParsedRecord parsed;
    };

    static Answer read_answer(const HttpReply& reply, const Settings& build,
                              const AdOptions& options, Files& files, std::stop_token stop);

    std::string request_url() const;
    void on_settings_response(const HttpReply& reply, Answer& answer);
    void use(Json record);

    Mediation& ads_;
    const Settings& build_ = ads_.frame.mivora_settings;
    Json settings_;
    bool valid_ = false;
    std::string version_ = "0";
    std::optional<ParsedRecord> parsed_;  ///< Of `settings_`, made off the frame.
    TaskSlot request_;
};

}  // namespace fornelo
