/*
 * Describes the AdColony plugin as data and adds what the table cannot say: a start with a list of
 * zones, and a test mode that is passed on at the right moment. Loads, shows and events otherwise
 * go through the base class.
 */
#include "lib_ads/adapters/lib_ads_adcolony.h"

#include "frame/load_save.h"
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

/// The library gives a list; a test panel gives one text with commas.
std::vector<std::string> zones_of(const InitParams& params) {
    // The list wins over the single text. From a text such as "z1,,z2" the empty piece is dropped,
    // leaving z1 and z2.
    if (!params.sids.empty()) {
        return params.sids;
    }
    std::vector<std::string> zones = split(params.sid.value_or(""), ",");
    std::erase(zones, "");
    return zones;
}

AdNetwork adcolony_network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "adcolony",
        .event = "AdColonyEvent",
        .calls =
            {
                {load_interstitial,
                 {.operation = "load_interstitial", .ids = {sid, pid}, .optional_ids = {pid}}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video,
                 {.operation = "load_video", .ids = {sid, pid}, .optional_ids = {pid}}},
                {show_rewarded_video, {"show_video", {sid}}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
            },
    };
}

}  // namespace

LibAdsAdcolony::LibAdsAdcolony(const AdapterContext& context)
    : PluginAdapter(context, adcolony_network()) {}

void LibAdsAdcolony::set_test_mode(bool on) {
    plugin().call("set_test_mode", {on});
}

void LibAdsAdcolony::start(const InitParams& params) {
    record("init");
    const std::vector<std::string> zones = zones_of(params);
    // Without a pid, or with neither sid nor zones, the plugin is not started, although the init
    // has been recorded.
    if (!params.pid || (!params.sid && zones.empty())) {
        return;
    }
    plugin().call("init", {params.pid, zones, utils.gdpr_consent, utils.gdpr_request});
    // On iOS the plugin takes the test mode only once it has started.
    if (settings.targetPlatform != "itunes") {
        set_test_mode(test_mode());
    }
}

void LibAdsAdcolony::on_adsRequest(const PluginEvent& event) {
    if (event.type == "init" && event.status == "success") {
        // For itunes this is where the flag is first sent; elsewhere it repeats the call made in
        // start. The base class still handles the event afterwards.
        set_test_mode(test_mode());
    }
    PluginAdapter::on_adsRequest(event);
}

std::unique_ptr<PluginAdapter> new_lib_ads_adcolony(const AdapterContext& context) {
    return std::make_unique<LibAdsAdcolony>(context);
}

}  // namespace fornelo
