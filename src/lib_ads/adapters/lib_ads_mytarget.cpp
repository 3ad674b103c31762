/*
 * Connects the mytarget plugin through a table of calls and status words. The start passes on
 * consent alone and needs no app id, because each load brings its unit as `sid`. The shows take no
 * id.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork mytarget_network() {
    using enum NetworkAdapter::Operation;
    // The readiness entry names no plugin call. The base keeps `rewarded_video_preloaded` from the
    // events instead: a loaded video sets it and a failed load clears it.
    return {
        .provider = "mytarget",
        .event = "MyTargetEvent",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {sid}}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video", {sid}}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {}},
                {load_banner, {"load_banner", {sid}}},
                {hide_banner, {}},
            },
        .caches_readiness = true,
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
                banner_words(),
            },
    };
}

class MyTarget : public PluginAdapter {
public:
    explicit MyTarget(const AdapterContext& context) : PluginAdapter(context, mytarget_network()) {}

private:
    void start(const InitParams&) override {
        record("init");
        // Sent even when the record holds no ids, so this start has no case in which it skips the
        // plugin.
        plugin().call("init", {utils.gdpr_consent, utils.gdpr_request});
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_mytarget(const AdapterContext& context) {
    return std::make_unique<MyTarget>(context);
}

}  // namespace fornelo
