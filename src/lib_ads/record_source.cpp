/*
 * Picks the settings record from the saved file, the built-in configuration or the server's reply,
 * and hands it out parsed. A reply is validated, saved and parsed by a static function that does
 * not touch the object, and the response handler then moves the result into the members. That
 * early parse serves the first parse() made during the callback; later calls parse the stored
 * record again. The version of the record in use goes into the next request.
 */
#include "lib_ads/record_source.h"

#include <cctype>
#include <cmath>

namespace fornelo {
namespace {

constexpr std::string_view saved_record_file = "lib_ads_settings.json";

std::string percent_encoded(std::string_view value) {
    std::string encoded;
    // The letter is unsigned because std::isalnum is undefined for most negative values, and so
    // that a high byte prints as two hex digits. A space becomes %20.
    for (const unsigned char letter : value) {
        const bool plain = std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

}  // namespace

// An invalid record is stored too, but its version is "0" and parse() gives nothing for it.
void RecordSource::use(Json record) {
    settings_ = std::move(record);
    valid_ = is_valid_settings(settings_, build_);
    version_ = valid_ ? first_hook_version(settings_, build_) : "0";
}

void RecordSource::load_settings() {
    use(ads_.frame.utils.tables.loadTable(saved_record_file));
    if (valid_) {
        ads_.log("remote settings file loaded");
        return;
    }
    use(json::member(ads_.frame.configuration, ads_.options.default_settings_file));
    ads_.log("default settings file loaded");
}

bool RecordSource::should_update_settings() const {
    constexpr double hour = 3600;

    if (ads_.options.get_remote_settings_disabled) {
        ads_.log("get_remote_settings FORCE DISABLED !!!");
        return false;
    }
    const auto last_update = json::to_number(ads_.data.get_data("last_update"));
    // A record without uh gives 0 hours, so an update is due at any time. With uh 6 it is due once
    // now and last_update lie 21600 seconds apart, in either direction.
    const double hours = json::to_number(json::member(settings_, "uh")).value_or(0);
    return build_.debug || !last_update ||
           std::abs(static_cast<double>(ads_.now()) - *last_update) >= hours * hour;
}

std::string RecordSource::request_url() const {
    const DeviceInfo& device = ads_.frame.device();
    // The version is the one value that comes from outside.
    std::string url = fmt::format(
        "{}?app={}&store={}&version={}&app_version={}&app_version_string={}&build={}",
        ads_.options.download_settings_url, build_.more_games_app_id, build_.targetPlatform,
        percent_encoded(version_), build_.app_version, device.app_version_string, device.build);
    if (device.is_android()) {
        url += fmt::format("&api={}", device.api_level);
    }
    url += ads_.frame.session.coppa_is_false() ? "&as=1" : "&as=0";
    if (build_.admob_mediation || build_.ironsource_mediation) {
        url += "&med=1";
    }
    return url;
}

void RecordSource::get_remote_settings(Callback done) {
    if (build_.targetPlatform.empty() || build_.more_games_app_id.empty()) {
        return;
    }
    // The reader holds copies of the build settings and the options, so it needs nothing of this
    // object while it runs. The file store is held by reference and has to outlive it.
    const auto read = [build = build_, options = ads_.options, &files = ads_.frame.runtime.files](
                          const HttpReply& reply, std::stop_token stop) {
        return read_answer(reply, build, options, files, stop);
    };
    request_ = ads_.frame.runtime.network.get(
        *this, request_url(), read,
        [this, done = std::move(done)](const HttpReply& reply, Answer& answer) {
            // The answer has to be taken over first, since done may call parse() and should then
            // get the new record.
            on_settings_response(reply, answer);
            done();
            // The parse was made with the settings of this moment, and is good for it alone.
            parsed_.reset();
        });
}

RecordSource::Answer RecordSource::read_answer(const HttpReply& reply, const Settings& build,
                                               const AdOptions& options, Files& files,
                                               std::stop_token stop) {
    Answer answer;
    if (reply.isError) {
        return answer;
    }
    // Text that does not parse becomes an empty Json and is left to the validity check.
    answer.record = json::parse(reply.response, stop).value_or(Json());
    answer.valid = is_valid_settings(answer.record, build);
    if (answer.valid) {
        // A record that can't be saved is still used, in this run alone.
        [[maybe_unused]] const bool saved =
            files.write(saved_record_file, json::dump(answer.record));
        answer.parsed = parse_settings(answer.record, build, options);
    }
    return answer;
}

void RecordSource::on_settings_response(const HttpReply& reply, Answer& answer) {
    if (reply.isError) {
        ads_.log("Remote settings download error!");
        return;
    }
    // An answer without a valid record counts as well and starts the wait anew. After a download
    // error the old time stays, so the next check can ask again.
    ads_.data.set_data("last_update", ads_.now());
    if (!answer.valid) {
        ads_.log("No updated settings!");
        return;
    }
    settings_ = std::move(answer.record);
    valid_ = true;
    version_ = first_hook_version(settings_, build_);
    parsed_ = std::move(answer.parsed);
    ads_.log("Settings updated!");
}

std::optional<ParsedRecord> RecordSource::parse() {
    constexpr std::size_t notes_shown = 20;

    if (!valid_) {
        return std::nullopt;
    }
    // The exchange empties parsed_, so a record that was moved out is not handed out twice.
    ParsedRecord parsed = parsed_ ? std::move(*std::exchange(parsed_, std::nullopt))
                                  : parse_settings(settings_, build_, ads_.options);
    for (std::size_t index = 0; index < std::min(parsed.notes.size(), notes_shown); ++index) {
        ads_.log("{}", parsed.notes[index]);
    }
    // Of 25 notes, 20 are logged one by one and this line counts the other 5.
    if (parsed.notes.size() > notes_shown) {
        ads_.log("... and {} more hooks renamed or removed", parsed.notes.size() - notes_shown);
    }
    version_ = parsed.version;
    return parsed;
}

}  // namespace fornelo
