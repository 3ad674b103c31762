/*
 * Connects the startapp plugin through a table of calls and status words, and starts it with the
 * app's id. That id is the only one the plugin gets, as neither loads nor shows list any. Events
 * named "StartAppEvent" come back through the base adapter, which looks their status up in the
 * table.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork startapp_network() {
    using enum NetworkAdapter::Operation;
    // `hide_banner` has an empty call but must stay listed, since the adapter's operations are
    // taken from the keys of this table.
    return {
        .provider = "startapp",
        .event = "StartAppEvent",
        .android_only = true,
        .calls =
            {
                {load_interstitial, {"load_interstitial"}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video"}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {load_banner, {"load_banner"}},
                {hide_banner, {}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
                banner_words(),
            },
    };
}

class StartApp : public PluginAdapter {
public:
    explicit StartApp(const AdapterContext& context) : PluginAdapter(context, startapp_network()) {}

private:
    void start(const InitParams& params) override {
        record("init");
        // Without an id the plugin is left alone, though the step above has been recorded.
        if (params.pid) {
            plugin().call("init", {params.pid});
        }
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_startapp(const AdapterContext& context) {
    return std::make_unique<StartApp>(context);
}

}  // namespace fornelo
