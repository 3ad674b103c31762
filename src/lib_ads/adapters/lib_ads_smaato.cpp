/*
 * Connects the smaato plugin with a table alone and leaves the start to the shared
 * `SingleIdAdapter`. It covers interstitials, skippable and rewarded videos, and banners. Each
 * load carries `pid` and `sid`, while the shows take no id.
 */
#include "lib_ads/adapters/networks.h"
#include "lib_ads/adapters/single_id_adapter.h"

namespace fornelo {
namespace {

// Skippable and rewarded videos have separate plugin calls: "load_video" is the rewarded one.
// Mixing them up would load one kind and show the other.
AdNetwork smaato_network() {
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

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_smaato(const AdapterContext& context) {
    return std::make_unique<SingleIdAdapter>(context, smaato_network());
}

}  // namespace fornelo
