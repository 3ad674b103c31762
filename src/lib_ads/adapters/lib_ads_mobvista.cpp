/*
 * Connects the mobvista plugin through a table of calls and status words, and starts it with the
 * app's id, a key from the configuration and the user's consent. Units are named at each load by
 * `sid`. The consent comes from the shared utils, not from the consent layer that the mintegral
 * adapter asks.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork mobvista_network() {
    using enum NetworkAdapter::Operation;
    // Only the rewarded show takes two ids, and there `tid` comes before `sid`.
    return {
        .provider = "mobvista",
        .event = "MobvistaEvent",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {sid}}},
                {show_interstitial, {"show_interstitial"}},
                {load_video, {"load_skippable_video", {sid}}},
                {show_video, {"show_skippable_video"}},
                {load_rewarded_video, {"load_video", {sid}}},
                {show_rewarded_video, {"show_video", {tid, sid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {sid}}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
            },
    };
}

class Mobvista : public PluginAdapter {
public:
    explicit Mobvista(const AdapterContext& context) : PluginAdapter(context, mobvista_network()) {}

private:
    void start(const InitParams& params) override {
        // Recorded before the id is checked, so the step is reported even where the plugin is not
        // called.
        record("init");
        if (params.pid) {
            // The mintegral adapter reads the same configuration entry, so a change to the key
            // reaches both networks.
            plugin().call("init", {params.pid, configured("mintegral_sdk_key"), utils.gdpr_consent,
                                   utils.gdpr_request});
        }
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_mobvista(const AdapterContext& context) {
    return std::make_unique<Mobvista>(context);
}

}  // namespace fornelo
