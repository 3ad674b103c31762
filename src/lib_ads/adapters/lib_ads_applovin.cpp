/*
 * Describes AppLovin to the shared plugin adapter as a table of operations and status words, so
 * the class itself adds little more than its start-up calls. The base receives the table on
 * construction, and start() then initialises the plugin.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

/// Every call names the hook's zone, if it has one.
PluginCall in_zone(std::string operation, std::string refusal = {}) {
    // The sid stands in both lists: ids puts it among the arguments, and optional_ids lets a hook
    // without one through.
    return {.operation = std::move(operation),
            .ids = {sid},
            .refusal = std::move(refusal),
            .optional_ids = {sid}};
}

AdNetwork applovin_network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "applovin",
        .event = "ApplovinEvent",
        .calls =
            {
                {load_interstitial, in_zone("load_interstitial")},
                {show_interstitial, in_zone("show_interstitial")},
                {load_rewarded_video, in_zone("load_video")},
                {show_rewarded_video, in_zone("show_video", "Rewarded not ready")},
                {is_rewarded_video_ready, in_zone("is_video_loaded")},
            },
        .statuses =
            {
                interstitial_words("displayed"),
                rewarded_words({.with = {{"show_video_cancelled", Status::cancelled}},
                                .without = {"show_video_aborted"}}),
            },
    };
}

class AppLovin : public PluginAdapter {
public:
    explicit AppLovin(const AdapterContext& context) : PluginAdapter(context, applovin_network()) {}

private:
    void start(const InitParams&) override {
        record("init");
        // Consent travels with init itself, so both GDPR values must be settled before start()
        // runs. Test mode follows as a separate call.
        plugin().call("init", {utils.gdpr_consent, utils.gdpr_request});
        plugin().call("set_test_mode", {test_mode()});
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_applovin(const AdapterContext& context) {
    return std::make_unique<AppLovin>(context);
}

}  // namespace fornelo
