/*
 * Connects the mintegral plugin through a table of calls, to which the adapter adds the start and
 * the banner's size. At the start it reads the consent layer, passes both answers to the plugin
 * with the app's id and key, and then sends the banner sticker. Loads and shows name their unit by
 * `sid` and `tid`.
 */
#include "lib_ads/adapters/networks.h"
#include "services/lib_cmp.h"

namespace fornelo {
namespace {

AdNetwork mintegral_network() {
    using enum NetworkAdapter::Operation;
    // An entry with an empty call still counts: `operations_of` takes the keys, so hiding and
    // destroying a banner are among this adapter's operations.
    return {
        .provider = "mintegral",
        .event = "MintegralEvent",
        .android_only = true,
        .debug_call = "set_debug_mode",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {sid, tid}}},
                {show_interstitial, {"show_interstitial", {sid, tid}}},
                {is_interstitial_ready, {"is_interstitial_loaded", {sid, tid}}},
                {load_rewarded_video, {"load_video", {sid, tid}}},
                {show_rewarded_video, {"show_video", {sid, tid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {sid, tid}}},
                {load_banner, {"load_banner", {sid, tid}}},
                {hide_banner, {}},
                {destroy_banner, {}},
            },
        .logs_refused_video = false,
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
                banner_words(),
            },
    };
}

class Mintegral : public PluginAdapter {
public:
    explicit Mintegral(const AdapterContext& context)
        : PluginAdapter(context, mintegral_network()), lib_cmp_(context.lib_cmp) {}

private:
    void start(const InitParams& params) override {
        record("init");
        // This network takes the consent layer's word, not the record's.
        const bool request = lib_cmp_.is_subject_to_gdpr();
        // Read at the start and not kept, so the plugin gets the consent as it stands at this
        // moment.
        const bool consent = lib_cmp_.is_consent_accepted();
        log()("gdpr_request: {}, gdpr_consent: {}", request, consent);
        if (!params.pid) {
            log()("missing params");
            return;
        }
        // The plugin takes these by position: consent comes before request, the reverse of the log
        // line above.
        plugin().call("init", {params.pid, configured("mintegral_sdk_key"), consent, request});
        send_banner_sticker();
    }

    PluginArguments banner_arguments(const Hook& hook) const override {
        // A calculated banner spans the visible layout at the usual height of 50, whatever width
        // and height the hook gives. For other sizes each missing side is filled in by itself: a
        // hook with only a width of 728 gives 728 by 50.
        if (banner_size(hook) == "CALCULATED") {
            return {yAlign(hook), banner_size(hook), frame.layout.visible.width(),
                    usual_banner.height};
        }
        return {yAlign(hook), banner_size(hook), hook.banner_width.value_or(usual_banner.width),
                hook.banner_height.value_or(usual_banner.height)};
    }

    LibCmp& lib_cmp_;
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_mintegral(const AdapterContext& context) {
    return std::make_unique<Mintegral>(context);
}

}  // namespace fornelo
