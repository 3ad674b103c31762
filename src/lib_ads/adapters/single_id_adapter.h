#pragma once

#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

/// The adapter of a network that starts from its `pid` alone and sizes banners by a hook's `size`.
class SingleIdAdapter : public PluginAdapter {
public:
    SingleIdAdapter(const AdapterContext& context, AdNetwork network)
        : PluginAdapter(context, std::move(network)) {}

private:
    bool can_start(const InitParams& params) override { return params.pid.has_value(); }

    void start(const InitParams& params) override {
        record("init");
        plugin().call("init", {params.pid});
    }

    PluginArguments banner_arguments(const Hook& hook) const override {
        return {yAlign(hook), hook.size.value_or("small")};
    }
};

}  // namespace fornelo
