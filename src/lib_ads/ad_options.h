#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/io/json_fwd.h"
#include "engine/ports/clock.h"
#include "frame/settings.h"
#include "lib_ads/ad_unit.h"

namespace fornelo {

/// Whether the networks are played by the simulated one.
inline bool is_simulated_mode(const Settings& settings) {
    return settings.debug && settings.force_simulated_ads;
}

/// The ad library's view of the build. Times are seconds.
struct AdOptions {
    AdOptions(const Settings& settings, const Json& configuration);

    /// Takes the switches that may have changed since the library was loaded.
    void refresh_mivora_settings(const Settings& settings);

    bool banners_disabled = false;
    bool rewarded_videos_disabled = false;
    bool show_rewarded = false;  ///< Rewarded videos are served even while ads are off.
    bool change_scene_enabled = false;
    int change_scene_max_counter;

    std::optional<std::string> provider_mode;
    std::set<std::string> provider_table;  ///< The providers that this build may use.
    bool runs_in_simulator;

    std::string download_settings_url;
    std::string default_settings_file = "lib_ads_settings";  ///< A key of the configuration.
    bool get_remote_settings_disabled = false;

    Seconds reinit_threshold;  ///< After a longer suspension the library starts again.
    Seconds no_fill_pause;     ///< How long a hook that had no ad is left alone.
    double loop_end_wait;      ///< The rest after a loop in which nothing was to be had.
    double interstitial_preload_delay = 1;
    double video_preload_delay;

    /// From the application of a record to a unit's first load.
    PerUnit<double> PRELOAD_AFTER_TIME;
};

}  // namespace fornelo
