/*
 * Connects the unityads plugin, which has videos but no separate interstitial calls: a skippable
 * video's events are read with the interstitial words. The adapter sends its own debug call on
 * construction and refuses to start without an app id. Events pass through a check that logs
 * unexpected types before the base handles them.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork unityads_network() {
    using enum NetworkAdapter::Operation;
    // The empty `debug_call` keeps the base from sending its one-argument debug call. For
    // interstitials "finished" counts as closed and the plugin's own "closed" is left out, so a
    // show that sends both is reported as closed once.
    return {
        .provider = "unityads",
        .event = "UnityAdsEvent",
        .debug_call = "",
        .calls =
            {
                {load_video, {"load_skippable_video", {sid}}},
                {show_video, {"show_skippable_video", {sid}, "is_skippable_video_loaded"}},
                {load_rewarded_video, {"load_video", {sid}}},
                {show_rewarded_video, {"show_video", {sid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {sid}}},
            },
        .video_kind = "interstitial",
        .statuses =
            {
                interstitial_words("displayed", {.with = {{"finished", Status::closed}},
                                                 .without = {"closed", "clicked"}}),
                rewarded_words({.without = {"show_video_error", "clicked"}}),
            },
        .passes_info = false,
    };
}

class UnityAds : public PluginAdapter {
public:
    explicit UnityAds(const AdapterContext& context) : PluginAdapter(context, unityads_network()) {
        // The base constructor has already loaded the plugin, so it can be called here, before any
        // `init`.
        plugin().call("SetDebugMode", {settings.debug, sdk_logging});
    }

private:
    void start(const InitParams& params) override {
        record("init");
        plugin().call("init", {params.pid, test_mode(), utils.gdpr_consent, utils.gdpr_request});
    }

    // Refusing here, and not in `start`, leaves the adapter unstarted, so a later `init` that
    // brings the id still works.
    bool can_start(const InitParams& params) override { return params.pid.has_value(); }

    void on_adsRequest(const PluginEvent& event) override {
        // This only logs. The event goes on to the base, which drops a type that has no entry in
        // the table.
        if (event.type != "interstitial" && event.type != "rewardedVideo") {
            log()("placement type is not set yet");
        }
        PluginAdapter::on_adsRequest(event);
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_unityads(const AdapterContext& context) {
    return std::make_unique<UnityAds>(context);
}

}  // namespace fornelo
