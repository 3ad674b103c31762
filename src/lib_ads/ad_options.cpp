/*
 * Turns the build's settings and configuration into the values the ad library runs on. The
 * constructor fixes the provider table, the address and the times, then leaves the switches to a
 * refresh that can be run again without touching the rest.
 */
#include "lib_ads/ad_options.h"

#include "engine/io/json.h"

namespace fornelo {
namespace {

// Two modes give fixed sets. "config" takes the keys that are true under the target platform, and
// a missing or unknown mode gives an empty set, with which parse_settings drops each hook.
std::set<std::string> make_provider_table(const Settings& settings, const Json& configuration) {
    if (settings.ads_provider_mode == "fyber") {
        return {"fyber", "admob"};
    }
    if (settings.ads_provider_mode == "appodeal") {
        return {"appodeal", "chartboost"};
    }
    std::set<std::string> table;
    if (settings.ads_provider_mode == "config") {
        const Json& blocks = json::member(configuration, "lib_ads_config");
        for (const auto& [key, on] : json::members(json::member(blocks, settings.targetPlatform))) {
            if (json::is_true(on)) {
                table.insert(key);
            }
        }
    }
    return table;
}

}  // namespace

AdOptions::AdOptions(const Settings& settings, const Json& configuration)
    : change_scene_max_counter(settings.change_scene_max_counter),
      provider_mode(settings.ads_provider_mode),
      provider_table(make_provider_table(settings, configuration)),
      runs_in_simulator(is_simulated_mode(settings)),
      download_settings_url(settings.network_mode + settings.server_host +
                            "/ads/get_settings_v3.php"),
      reinit_threshold(settings.debug ? 600 : 3600),
      no_fill_pause(settings.debug ? 10 : 60),
      loop_end_wait(settings.ironsource_mediation ? 5 : 45),
      video_preload_delay(settings.ironsource_mediation ? 2 : 0.1) {
    // Under mediation the waits of 10 and 12 seconds win over the preload times in the settings;
    // banner and panel keep theirs.
    const bool mediated = settings.ironsource_mediation.is_true();
    PRELOAD_AFTER_TIME[AdUnit::banner] = settings.preload_time_banner;
    PRELOAD_AFTER_TIME[AdUnit::interstitial] = mediated ? 10 : settings.preload_time_interstitial;
    PRELOAD_AFTER_TIME[AdUnit::video] = mediated ? 12 : settings.preload_time_video;
    PRELOAD_AFTER_TIME[AdUnit::panel] = settings.preload_time_panel;
    refresh_mivora_settings(settings);
}

void AdOptions::refresh_mivora_settings(const Settings& settings) {
    banners_disabled = settings.banners_disabled.is_true();
    rewarded_videos_disabled = settings.rewarded_videos_disabled.is_true();
    show_rewarded = settings.force_show_rewarded.is_true();

    const InterstitialParams& params = settings.interstitial_params;
    change_scene_enabled = params.change_scene_enabled.is_true();
    // An absent parameter keeps the current count, so the constructor must have set the member
    // before it calls this.
    change_scene_max_counter = params.change_scene_max_counter.value_or(change_scene_max_counter);
}

}  // namespace fornelo
