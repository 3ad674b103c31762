#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "onemobile",
        .event = "OnemobileEvent",
        .android_only = true,
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid, sid}}},
                {show_interstitial, {"show_interstitial"}},
                {load_banner, {"load_banner", {pid, sid}}},
                {hide_banner, {}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                banner_words(),
            },
    };
}

class OneMobile : public PluginAdapter {
public:
    explicit OneMobile(const AdapterContext& context) : PluginAdapter(context, network()) {}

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

std::unique_ptr<PluginAdapter> new_lib_ads_onemobile(const AdapterContext& context) {
    return std::make_unique<OneMobile>(context);
}

}  // namespace fornelo
