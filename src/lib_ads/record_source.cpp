#include "lib_ads/record_source.h"

#include <cctype>
#include <cmath>

namespace fornelo {
namespace {

constexpr std::string_view saved_record_file = "lib_ads_settings.json";

std::string percent_encoded(std::string_view value) {
    std::string encoded;
    for (const unsigned char letter : value) {
        const bool plain = std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

}  // namespace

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
    request_ = ads_.frame.runtime.network.get(
        *this, request_url(), [this, done = std::move(done)](const HttpReply& reply) {
            on_settings_response(reply);
            done();
        });
}

void RecordSource::on_settings_response(const HttpReply& reply) {
    if (reply.isError) {
        ads_.log("Remote settings download error!");
        return;
    }
    ads_.data.set_data("last_update", ads_.now());
    Json record = json::parse(reply.response).value_or(Json());
    if (!is_valid_settings(record, build_)) {
        ads_.log("No updated settings!");
        return;
    }
    ads_.frame.utils.tables.saveTable(record, saved_record_file);
    use(std::move(record));
    ads_.log("Settings updated!");
}

std::optional<ParsedRecord> RecordSource::parse() {
    if (!valid_) {
        return std::nullopt;
    }
    ParsedRecord parsed = parse_settings(settings_, build_, ads_.options, ads_.log);
    version_ = parsed.version;
    return parsed;
}

}  // namespace fornelo
