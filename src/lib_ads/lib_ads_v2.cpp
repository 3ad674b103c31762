#include "lib_ads/lib_ads_v2.h"

namespace fornelo {

LibAdsV2::LibAdsV2(Frame& frame, LibAdsUtils& utils, LibCmp& lib_cmp, AdDisplay& display,
                   AdapterSource adapters)
    : mediation(frame, utils, display, std::move(adapters)),
      startup(mediation, lib_cmp, {interstitials, banners, panels, videos}) {}

bool LibAdsV2::check_will_show_interstitial(const std::string& hook_name) {
    return interstitials.check_will_show_interstitial(hook_name);
}

bool LibAdsV2::show_interstitial(const std::string& hook_name) {
    return interstitials.show_interstitial(hook_name, {});
}

void LibAdsV2::hide_banner() {
    banners.hide_banner({});
}

void LibAdsV2::restore_banner() {
    banners.keep_banner_hidden = false;
    banners.show_banner({});
}

void LibAdsV2::set_debug_params(const DebugParams& params) {
    if (!mediation.frame.mivora_settings.debug) {
        return;
    }
    const auto replace = [](auto& value, const auto& given) { value = given.value_or(value); };
    AdOptions& options = mediation.options;
    replace(options.default_settings_file, params.default_settings_file);
    replace(options.download_settings_url, params.download_settings_url);
    replace(options.get_remote_settings_disabled, params.get_remote_settings_disabled);
    replace(options.runs_in_simulator, params.skip_simulator_check);
    replace(options.PRELOAD_AFTER_TIME[AdUnit::interstitial],
            params.interstitial_preload_after_time);
    replace(options.PRELOAD_AFTER_TIME[AdUnit::video], params.video_preload_after_time);
    replace(mediation.pacing.MIN_TIME_BETWEEN_ADS, params.min_time_between_ads);
    replace(options.change_scene_max_counter, params.change_scene_max_counter);
    replace(options.interstitial_preload_delay, params.interstitial_preload_delay);
    replace(options.video_preload_delay, params.video_preload_delay);
}

}  // namespace fornelo
