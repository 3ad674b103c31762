#pragma once

#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

/// A network of zones: every load names one, and `init` is given them all.
class LibAdsAdcolony : public PluginAdapter {
public:
    explicit LibAdsAdcolony(const AdapterContext& context);

    /// Passes the flag to the plugin. `init` sets the build's own; a test panel may change it.
    void set_test_mode(bool on);

private:
    void start(const InitParams& params) override;
    void on_adsRequest(const PluginEvent& event) override;
};

}  // namespace fornelo
