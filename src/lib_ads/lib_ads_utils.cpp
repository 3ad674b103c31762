#include "lib_ads/lib_ads_utils.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/io/crypto.h"

namespace fornelo {
namespace {

constexpr std::string_view logged_actions[] = {"interstitial_displayed", "interstitial_clicked",
                                               "rewarded_displayed", "rewarded_clicked",
                                               "rewarded_finished"};

bool is_android_store(std::string_view store) {
    return store == "play" || store == "amazon" || store == "huawei";
}

}  // namespace

LibAdsUtils::LibAdsUtils(Frame& frame)
    : use_android_plugins(is_android_store(frame.mivora_settings.targetPlatform) &&
                          !frame.device().is_simulator()),
      gdpr_request(frame.mivora_settings.debug && frame.mivora_settings.gdpr_request),
      gdpr_consent(frame.mivora_settings.debug && frame.mivora_settings.gdpr_consent),
      frame_(frame),
      logging_disabled_(frame.mivora_settings.lib_ads_logging_disabled),
      target_(frame.mivora_settings.targetPlatform) {}

void LibAdsUtils::log(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label) {
    if (logging_disabled_) {
        return;
    }
    log_.print_r({{"category", category}, {"action", action}, {"label", json::or_null(label)}});
    if (std::ranges::count(logged_actions, action) == 0) {
        log_("event not logged (not on list): {} / {}", action, category);
        return;
    }
    const std::string ad_type = action.substr(0, action.find('_'));
    const auto& hook_name =
        ad_type == "interstitial" ? last_interstitial_hookname : last_video_hookname;
    AnalyticsParams params{{"network", category}};
    if (hook_name) {
        params["hook_name"] = *hook_name;
    }
    frame_.utils.analytics.logEvent(action, params);
    if (action.ends_with("_displayed") && category != "ads_mivora") {
        params["ad_type"] = ad_type;
        frame_.utils.analytics.logEvent("ad_displayed", params);
    }
}

std::optional<std::vector<std::string>> LibAdsUtils::get_test_devices(
    const std::optional<std::string>& store) const {
    const std::string name = store.value_or(target_);
    const Json& list = json::member(json::member(frame_.configuration, "TEST_DEVICES"),
                                    is_android_store(name) ? "play" : name);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    std::ranges::transform(list, std::back_inserter(ids), json::to_text);
    return ids;
}

std::optional<std::string> LibAdsUtils::get_admob_test_device_id() const {
    const DeviceInfo& device = frame_.device();
    if (device.is_android()) {
        return android_test_device_id();
    }
    if (device.platform != Platform::ios) {
        log_("admob test device id is not available for current platform: {}",
             device.platform_name);
        return std::nullopt;
    }
    if (device.vendor_id.empty()) {
        log_("idfv not available");
        return std::nullopt;
    }
    return md5_hex(device.vendor_id);
}

std::optional<std::string> LibAdsUtils::android_test_device_id() const {
    NativeUtils* extension = native_utils();
    if (!extension) {
        log_("native_utils not available");
        return std::nullopt;
    }
    const std::string android_id = extension->get_android_id();
    if (android_id.empty()) {
        log_("android_id not available");
        return std::nullopt;
    }
    return text::upper(md5_hex(android_id));
}

std::optional<std::string> LibAdsUtils::load_adid() {
    const Json saved = frame_.utils.tables.loadTable(ADID_FILENAME);
    if (!saved.is_object()) {
        log_("ADID not saved");
        return std::nullopt;
    }
    ADID = json::as_string(json::member(saved, "adid"));
    log_("using saved ADID: {}", ADID.value_or(""));
    return ADID;
}

void LibAdsUtils::save_adid(const std::string& id, bool is_uuid) {
    frame_.utils.tables.saveTable({{"adid", id}, {"uuid", is_uuid}}, ADID_FILENAME);
    ADID = id;
    log_("saved new ADID: {}", id);
}

void LibAdsUtils::delete_adid() {
    log_("Delete adid file: {}", ADID_FILENAME);
    frame_.runtime.files.remove(ADID_FILENAME);
}

void LibAdsUtils::get_lib_ads_config_json() const {
    Json block;
    for (const char* key : {"adcolony", "admob", "applovin", "avocarrot", "chartboost", "fyber",
                            "inmobi", "ironsource", "kidoz", "mobvista", "mytarget", "startapp",
                            "superawesome", "unityads", "vungle", "smaato", "onemobile"}) {
        block[key] = true;
    }
    const Json config{{"play", block}, {"amazon", block}};
    log_.print_r(config);
    log_("{}", json::dump(config));
}

NativeUtils* LibAdsUtils::native_utils() const {
    const Settings& settings = frame_.mivora_settings;
    const bool allowed = settings.nativeBuild && !settings.nativeutils_disabled;
    return allowed ? frame_.extensions.native_utils : nullptr;
}

}  // namespace fornelo
