/*
 * Fills the settings of each test panel with made-up ids, built from the panel's name and the key,
 * so that an id seen in a log tells where it came from.
 */
#include "panels/lib_ads_settings_test.h"

#include "devtools/panels/test_panels.h"

namespace fornelo {

Json lib_ads_settings_test(const std::string& target) {
    Json entries;
    for (const std::string& provider : test_panel_names()) {
        // For a provider "x", the key "banner_params" gets the pid "x-app", the sid
        // "x-banner_params" and the tid "x-unit".
        const auto ids = [&](const std::string& name) {
            return Json{{"name", name},
                        {"pid", provider + "-app"},
                        {"sid", provider + "-" + name},
                        {"tid", provider + "-unit"}};
        };
        for (const std::string key :
             {"init_params", "interstitial_params", "interstitial_params_2",
              "interstitial_params_i", "interstitial_params_v", "rewarded_video_params",
              "rewarded_video_params_2", "video_params", "banner_params"}) {
            entries[provider][key] = ids(key);
        }
        // These keys hold two sets of ids each.
        entries[provider]["interstitial_params_do"] = {ids("A"), ids("B")};
        entries[provider]["rewarded_params_do"] = {ids("C"), ids("D")};
    }
    return {{target, entries}};
}

}  // namespace fornelo
