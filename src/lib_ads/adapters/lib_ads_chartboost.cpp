/*
 * Runs Chartboost through the shared call table, with both app ids passed once at init and none in
 * the load and show calls. The class steps in where the plugin lacks a rewarded load, and passes
 * system events on to the host.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork chartboost_network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "chartboost",
        .event = "ChartboostEvent",
        .command = "Chartboost",
        .calls =
            {
                {load_interstitial, {"load"}},
                {show_interstitial, {"show", {}, "isLoaded"}},
                {load_rewarded_video, {"load_video"}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
            },
        .passes_info = false,
    };
}

class Chartboost : public PluginAdapter {
public:
    explicit Chartboost(const AdapterContext& context)
        : PluginAdapter(context, chartboost_network()) {}

    void load_rewarded_video(const Hook& hook) override {
        // Not every plugin has this operation, so it is looked up before the base is used.
        if (plugin().has("load_video")) {
            PluginAdapter::load_rewarded_video(hook);
            return;
        }
        // The base is bypassed here, so the load is recorded by hand. The made-up event bears the
        // name given in the table and takes the event route, so whoever waits for the load still
        // gets an answer: no ads.
        record("rewarded_load");
        frame.runtime.events.dispatch(
            PluginEvent{"ChartboostEvent", provider(), "rewardedVideo", "noads"});
    }

    void onSystemEvent(const SystemEvent& event) override {
        PluginAdapter::onSystemEvent(event);
        forward_to_host(event, "destroy");
    }

private:
    void start(const InitParams& params) override {
        // Both ids are required; with either one absent, init is neither recorded nor sent.
        if (params.pid && params.sid) {
            record("init");
            plugin().call("init", {params.pid, params.sid});
        }
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_chartboost(const AdapterContext& context) {
    return std::make_unique<Chartboost>(context);
}

}  // namespace fornelo
