/*
 * Maps the adapter's operations to Avocarrot's plugin calls on Android. The pid goes out with each
 * load, so init needs no more than the test mode, and the shows name no id.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork avocarrot_network() {
    using enum NetworkAdapter::Operation;
    // Showing an interstitial has is_interstitial_ready as its condition, while showing a video
    // names none here.
    return {
        .provider = "avocarrot",
        .event = "AvocarrotEvent",
        .android_only = true,
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid}}},
                {show_interstitial, {"show_interstitial", {}, "is_interstitial_ready"}},
                {load_rewarded_video, {"load_video", {pid}}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {"is_video_ready"}},
                {load_banner, {"load_banner", {pid}}},
                {hide_banner, {}},
            },
        .statuses =
            {
                interstitial_words("displayed"),
                rewarded_words({.without = {"show_video_error"}}),
                banner_words(),
            },
    };
}

class Avocarrot : public PluginAdapter {
public:
    explicit Avocarrot(const AdapterContext& context)
        : PluginAdapter(context, avocarrot_network()) {}

private:
    void start(const InitParams&) override {
        record("init");
        plugin().call("init", {test_mode()});
    }

    PluginArguments banner_arguments(const Hook& hook) const override {
        // The order is what the plugin call relies on: alignment first, then size. A hook with no
        // size gives {alignment, "small"}; one with size "large" gives {alignment, "large"}.
        return {yAlign(hook), hook.size.value_or("small")};
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_avocarrot(const AdapterContext& context) {
    return std::make_unique<Avocarrot>(context);
}

}  // namespace fornelo
