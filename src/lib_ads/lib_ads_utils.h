#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"
#include "native/native_utils.h"

namespace fornelo {

/// What the ad library, its adapters and the house ads share.
class LibAdsUtils {
public:
    static constexpr std::string_view ADID_FILENAME = "adid.json";

    explicit LibAdsUtils(Frame& frame);

    /// An adapter's report of a step: `log("ads_admob", "interstitial_load")`. Only displays,
    /// clicks and finished rewards reach analytics.
    void log(const std::string& category, const std::string& action,
             const std::optional<std::string>& label = {});

    /// The maker's test devices of a store, by default the build's. Nothing where it has no list.
    std::optional<std::vector<std::string>> get_test_devices(
        const std::optional<std::string>& store = {}) const;

    /// This device's id in the form that those lists use.
    std::optional<std::string> get_admob_test_device_id() const;

    /// Reads the saved advertising id into `ADID`.
    std::optional<std::string> load_adid();
    void save_adid(const std::string& id, bool is_uuid = false);
    void delete_adid();

    /// Prints a provider configuration that enables every network, for a developer to copy.
    void get_lib_ads_config_json() const;

    /// The native utilities extension; null where the device lacks it or the build forbids it.
    NativeUtils* native_utils() const;

    /// Whether the adapters may load their Android plugins.
    const bool use_android_plugins;

    /// The user counts as being in the EU. Every record that is applied sets it.
    bool gdpr_request;
    bool gdpr_consent;
    bool vungle_restrict_device_id = true;
    std::optional<std::string> ADID;

    /// Where the last ads were shown. The library sets them, and `log` reports them.
    std::optional<std::string> last_interstitial_hookname;
    std::optional<std::string> last_video_hookname;

private:
    std::optional<std::string> android_test_device_id() const;

    Frame& frame_;
    Logger log_ = frame_.logger("LIB_ADS_UTILS");
    const bool logging_disabled_;
    const std::string target_;
};

}  // namespace fornelo
