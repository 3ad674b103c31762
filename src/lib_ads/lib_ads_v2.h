#pragma once

#include "lib_ads/ad_startup.h"
#include "lib_ads/units/video_unit.h"
#include "toolkit/ads.h"

namespace fornelo {

/// The ad library. It starts itself a second after it is made. The game needs only what `Ads`
/// offers; everything else is an operation of one of its parts.
class LibAdsV2 : public Ads {
public:
    /// Each value that is given replaces the library's own. Times are seconds.
    struct DebugParams {
        std::optional<std::string> default_settings_file;
        std::optional<std::string> download_settings_url;
        std::optional<bool> get_remote_settings_disabled;
        std::optional<bool> skip_simulator_check;
        std::optional<double> interstitial_preload_after_time;
        std::optional<double> video_preload_after_time;
        std::optional<double> min_time_between_ads;
        std::optional<int> change_scene_max_counter;
        std::optional<double> interstitial_preload_delay;
        std::optional<double> video_preload_delay;
    };

    LibAdsV2(Frame& frame, LibAdsUtils& utils, LibCmp& lib_cmp, AdDisplay& display,
             AdapterSource adapters);

    bool check_will_show_interstitial(const std::string& hook_name) override;
    bool show_interstitial(const std::string& hook_name) override;
    void hide_banner() override;
    void restore_banner() override;

    /// Does nothing in a release build.
    void set_debug_params(const DebugParams& params);

    // Made in the order in which they are declared: each is given those above it.
    Mediation mediation;
    BannerUnit banners{mediation};
    PanelUnit panels{mediation};
    InterstitialUnit interstitials{mediation, banners, panels};
    VideoUnit videos{mediation, banners, panels};
    AdStartup startup;
};

}  // namespace fornelo
