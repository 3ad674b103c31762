/*
 * Connects the superawesome plugin, where each call carries the placement as `pid` and the start
 * takes no id at all. The table adjusts the shared rewarded words to what this plugin sends. The
 * start also sets the plugin's test mode and, where the settings ask for it, the parental gate.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork superawesome_network() {
    using enum NetworkAdapter::Operation;
    // The rewarded words gain "closed" and lose "show_video_aborted". A status that is not in the
    // table is dropped by `on_adsRequest`, so an aborted video causes neither a record nor a
    // report.
    return {
        .provider = "superawesome",
        .event = "SuperawesomeEvent",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid}}},
                {show_interstitial, {"show_interstitial", {pid}}},
                {load_video, {"load_skippable_video", {pid}}},
                {show_video, {"show_skippable_video", {pid}}},
                {load_rewarded_video, {"load_video", {pid}}},
                {show_rewarded_video,
                 {.operation = "show_video", .ids = {pid}, .refusal = "Rewarded not ready {}"}},
                {is_rewarded_video_ready, {"is_video_loaded", {pid}}},
            },
        .video_kind = "interstitial",
        .statuses =
            {
                interstitial_words("displayed"),
                rewarded_words(
                    {.with = {{"closed", Status::closed}}, .without = {"show_video_aborted"}}),
            },
    };
}

class SuperAwesome : public PluginAdapter {
public:
    explicit SuperAwesome(const AdapterContext& context)
        : PluginAdapter(context, superawesome_network()) {}

private:
    void start(const InitParams&) override {
        record("init");
        plugin().call("init");
        // Sent whether the mode is on or off, so the plugin is told outright.
        plugin().call("set_test_mode", {test_mode()});
        // Sent only to turn the gate on; otherwise the plugin keeps its own setting.
        if (settings.parental_gate) {
            plugin().call("set_parental_gate_mode", {true});
        }
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_superawesome(const AdapterContext& context) {
    return std::make_unique<SuperAwesome>(context);
}

}  // namespace fornelo
