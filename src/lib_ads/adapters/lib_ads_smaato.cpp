#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "smaato",
        .event = "SmaatoEvent",
        .android_only = true,
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid, sid}}},
                {show_interstitial, {"show_interstitial"}},
                {load_video, {"load_skippable_video", {pid, sid}}},
                {show_video, {"show_skippable_video"}},
                {load_rewarded_video, {"load_video", {pid, sid}}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {}},
                {load_banner, {"load_banner", {pid, sid}}},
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

class Smaato : public PluginAdapter {
public:
    explicit Smaato(const AdapterContext& context) : PluginAdapter(context, network()) {}

private:
    void start(const InitParams& params) override {
        record("init");
        plugin().call("init", {params.pid});
    }

    bool can_start(const InitParams& params) override { return params.pid.has_value(); }

    PluginArguments banner_arguments(const Hook& hook) const override {
        return {yAlign(hook), hook.size.value_or("small")};
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_smaato(const AdapterContext& context) {
    return std::make_unique<Smaato>(context);
}

}  // namespace fornelo
