#include "lib_ads/house_ads/house_ad_server.h"

#include "engine/core/text.h"
#include "engine/io/crypto.h"
#include "lib_ads/house_ads/creative_view.h"

namespace fornelo {

namespace {

constexpr auto unknown_install_id = "00000000-0000-0000-0000-000000000000";

std::string shortened(std::string_view package) {
    return text::replace_all(text::replace_all(package, "com.mivora.", "m."), "si.dorvel.apps.",
                             "d.");
}

}  // namespace

std::string packages_text(const std::vector<std::string>& packages, const Logger& log) {
    constexpr std::size_t max_length = 1250;
    std::string list;
    for (const std::string& package : packages) {
        const std::string id = shortened(package);
        if (list.size() + id.size() + 1 > max_length) {
            log("packages string too long, skipping the rest...");
            break;
        }
        list += list.empty() ? id : ";" + id;
    }
    return list;
}

HouseAdServer::HouseAdServer(const Frame& frame, const std::optional<std::string>& ADID)
    : install_id(ADID.value_or(unknown_install_id)),
      frame_(frame),
      base_url_(frame.mivora_settings.network_mode + frame.mivora_settings.house_ad_host +
                "/mivora_xp.php"),
      encode_packages_(!frame.mivora_settings.lib_ads_mivora_installed_apps_no_encode) {}

std::string HouseAdServer::request_url(const std::string& app_id) const {
    const Settings& settings = frame_.mivora_settings;
    const DeviceInfo& device = frame_.device();
    const Size extent = creative_extent(frame_);
    std::string url = fmt::format(
        "{}?o={}&s={}&aaid={}&w={}&h={}&a={}&q={}&app_version={}&app_version_string={}&build={}",
        base_url_, settings.orientation, settings.targetPlatform, aaid,
        text::from_number(extent.width), text::from_number(extent.height), app_id,
        frame_.layout.suffix, settings.app_version, device.app_version_string, device.build);
    if (device.is_android()) {
        url += fmt::format("&api={}", device.api_level);
    }
    return url;
}

std::string HouseAdServer::referrer_url() const {
    return base_url_ + "?ref=ref&asku=" + asku(frame_.mivora_settings.sku);
}

std::string HouseAdServer::asku(std::string_view sku) const {
    return base64(encipher(std::string(install_id).append(sku), install_id));
}

std::string HouseAdServer::installed_apps_query(const std::vector<std::string>& packages) const {
    const std::string list = packages_text(packages, log_);
    if (list.empty()) {
        return "";
    }
    return encode_packages_ ? "&ia=" + base64(list) + "&iae=1" : "&ia=" + list + "&iae=0";
}

}  // namespace fornelo
