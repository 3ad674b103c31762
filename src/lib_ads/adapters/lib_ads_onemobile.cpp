/*
 * Connects the onemobile plugin with a table alone: the adapter class is the shared
 * `SingleIdAdapter`, and this code supplies interstitials and banners as data. Both loads carry
 * `pid` and `sid`.
 */
#include "lib_ads/adapters/networks.h"
#include "lib_ads/adapters/single_id_adapter.h"

namespace fornelo {
namespace {

AdNetwork onemobile_network() {
    using enum NetworkAdapter::Operation;
    // Because of `android_only`, an "itunes" target does not by itself get the plugin loaded;
    // `use_android_plugins` must be on as well.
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

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_onemobile(const AdapterContext& context) {
    return std::make_unique<SingleIdAdapter>(context, onemobile_network());
}

}  // namespace fornelo
